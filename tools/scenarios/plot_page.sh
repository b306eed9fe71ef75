# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/plot_page.sh):
# imports a LAS sample of the standard and a template made for its curves,
# adds a log plot, binds both and shoots the plot page as plot_page.png.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample_wrapped.las}"
source "$HERE/common.sh"

menu 1 0; answer "$LAS"                          # ASCI File > Import Las File
menu 2 1; answer "$HERE/plot_page.TEMPLATE"      # Template > Import Template
menu 3 0                                         # Log Plot > New Log Plot

xdotool mousemove 95 163 click --repeat 2 --delay 80 1; sleep 1.5   # activate LogPlot1

choose 370 51   # Las File
choose 650 51   # Template
xdotool mousemove 990 700
sleep 1
shot plot_page
