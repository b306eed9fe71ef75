# Scenario for tools/screenshot: the road of use, one picture per page: a LAS
# file imported and shown, a template imported and shown, a plot made, the
# project saved, started anew and opened again.
#   tools/screenshot OUT_DIR tools/scenarios/road.sh
# Positions are those of a 1000 x 700 window at the screen's top left corner;
# file dialogs are answered by typing the path into their location field.
WID=$(xdotool search --name "Tovrel ++" | head -1)
xdotool windowmove "$WID" 0 0
xdotool windowsize "$WID" 1000 700
sleep 1
ARCHIVE="$OUT/road.pro++"
rm -f "$ARCHIVE"

menu() { xdotool mousemove "$1" 12 click 1; sleep 1; xdotool key $2 Return; sleep 1; }
answer_path() { sleep 1.5; xdotool key ctrl+l; sleep 0.5; xdotool type --delay 10 "$1"; sleep 0.5; xdotool key Return; sleep 2; }
activate() { xdotool mousemove 100 "$1" click --repeat 2 --delay 80 1; sleep 1.5; }

menu 75 "Down"                                   # ASCI File > Import Las File
answer_path "$ROOT/tests/las/fixtures/null_values.las"
activate 80                                      # the dataset in the project tree
shot road_dataset
menu 150 "Down Down"                             # Template > Import Template
answer_path "$ROOT/tests/template/fixtures/gamma_ray.TEMPLATE"
activate 120                                     # the template
shot road_template
menu 225 "Down"                                  # Log Plot > New Log Plot
activate 160                                     # the plot
shot road_plot
menu 20 "Down Down Down Down"                    # File > Save As Project
answer_path "$ARCHIVE"
shot road_saved
menu 20 "Down"                                   # File > New Project
xdotool key Return; sleep 1                      # Yes
shot road_new
menu 20 "Down Down"                              # File > Open Project
answer_path "$ARCHIVE"
xdotool key Return; sleep 2                      # Yes
shot road_opened
activate 80
shot road_dataset_again
