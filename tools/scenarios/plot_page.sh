# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/plot_page.sh):
# binds a LAS file to a template on the plot page and shoots the page at
# zoom 1 (NAME.png), two zoom steps in (NAME_zoom_in.png), two steps out of
# zoom 1 (NAME_zoom_out.png) and scrolled to the bottom of the log
# (NAME_bottom.png). By default the standard's sample sample.las with the
# default template; TOVREL_SHOT_LAS, TOVREL_SHOT_TEMPLATE and TOVREL_SHOT_NAME
# choose others, e.g. a long log with many curves written by
#   python3 tools/scenarios/plot_page.many_curves.py /tmp/many.las
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample.las}"
TEMPLATE="${TOVREL_SHOT_TEMPLATE:-$ROOT/resources/data/template.tovrel++}"
NAME="${TOVREL_SHOT_NAME:-plot_page}"
source "$HERE/common.sh"

bound_plot "$LAS" "$TEMPLATE"
shot "$NAME"
menu 4 4; menu 4 4                               # Log Plot > Zoom + twice
shot "${NAME}_zoom_in"
menu 4 5; menu 4 5; menu 4 5; menu 4 5           # Log Plot > Zoom - four times
shot "${NAME}_zoom_out"
menu 4 4; menu 4 4                               # back to zoom 1
xdotool mousemove 600 500 click 1; sleep 0.5     # the view
xdotool key ctrl+End End; sleep 1.5
shot "${NAME}_bottom"
