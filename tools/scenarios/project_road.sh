# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/project_road.sh):
# the road of a project. A LAS sample and a template imported, a plot made
# and bound (road_1_plot), the project saved as OUT_DIR/road.pro++ through
# its dialog (road_2_save_dialog), a new project after its question
# (road_3_new_question, road_4_new_project), the archive opened again
# (road_5_open_question) and its plot shown as before (road_6_reopened).
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample_wrapped.las}"
source "$HERE/common.sh"

bound_plot "$LAS" "$HERE/plot_page.TEMPLATE"
shot road_1_plot

rm -f "$OUT/road.pro++"
menu 0 3                                         # File > Save As Project
type_path "$OUT/road.pro++"
shot road_2_save_dialog
xdotool key Return; sleep 2

menu 0 0; sleep 0.5                              # File > New Project
shot road_3_new_question
xdotool key Return; sleep 1.5                    # Yes
shot road_4_new_project

menu 0 1                                         # File > Open Project
answer "$OUT/road.pro++"
shot road_5_open_question
xdotool key Return; sleep 2                      # Yes
xdotool mousemove 95 163 click --repeat 2 --delay 80 1; sleep 2     # activate LogPlot1
xdotool mousemove 990 700; sleep 1
shot road_6_reopened
ls -l "$OUT/road.pro++"
