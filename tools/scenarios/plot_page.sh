# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/plot_page.sh):
# imports a LAS sample of the standard and a template made for its curves,
# adds a log plot, binds both and shoots the plot page as plot_page.png.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample_wrapped.las}"
WINDOW=$(xdotool search --name "Tovrel ++" | head -1)
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
xdotool windowsize --sync "$WINDOW" 1000 740
sleep 0.5

# Opens menu number $1 (0: File) of the menu bar and its item number $2.
menu() {
    xdotool key F10; sleep 0.4
    for _ in $(seq 1 "$1"); do xdotool key Right; sleep 0.2; done
    for _ in $(seq 0 "$2"); do xdotool key Down; sleep 0.2; done
    xdotool key Return; sleep 1
}
# Answers an open file dialog with a path.
answer() {
    xdotool type --delay 20 "$1"; sleep 0.5
    xdotool key Return; sleep 1.5
}

menu 1 0; answer "$LAS"                          # ASCI File > Import Las File
menu 2 1; answer "$HERE/plot_page.TEMPLATE"      # Template > Import Template
menu 3 0                                         # Log Plot > New Log Plot

xdotool mousemove 95 163 click --repeat 2 --delay 80 1; sleep 1.5   # activate LogPlot1

# Picks the first entry of the choice at ($1, $2).
choose() {
    xdotool mousemove "$1" "$2" click 1; sleep 0.8
    xdotool key Down; sleep 0.3
    xdotool key Return; sleep 2
}
choose 370 51   # Las File
choose 650 51   # Template
xdotool mousemove 990 700
sleep 1
shot plot_page
