# Screenshot scenario for reading values off a plot:
#   TOVREL_SHOT_SCREEN=1440x900 TOVREL_SHOT_WINDOW=1400x860 \
#     tools/screenshot OUT_DIR tools/scenarios/readout.sh
# binds the LAS standard's wrapped sample (depths 910 to 909.5 m, DT all
# nulls) to a template of its curves at a scale that shows the half metre
# whole, then shoots the depth cursor with the readout panel and the status
# bar (readout_cursor.png), a pinned depth moved one sample down with the
# keyboard (readout_pin.png) and a pinned interval with its statistics
# (readout_interval.png).
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample_wrapped.las}"
source "$HERE/common.sh"

bound_plot "$LAS" "$HERE/readout.TEMPLATE"
# The tracks start 100 plot rows below the view's top (y 118 on the screen);
# at this scale a millimetre of depth is a pixel row.
TOP=218
xdotool mousemove 420 $((TOP + 230)); sleep 0.3
xdotool mousemove 430 $((TOP + 240)); sleep 1
shot readout_cursor
xdotool click 1; sleep 0.5                            # pin 909.74 m
xdotool key Down; sleep 0.5                           # one sample down: 909.875 m
xdotool mousemove 430 $((TOP + 400)); sleep 1
shot readout_pin
xdotool key Escape; sleep 0.5                         # clears the pin
xdotool mousemove 430 $((TOP + 60)); xdotool click 1; sleep 0.3
xdotool mousemove 430 $((TOP + 420)); xdotool click 1; sleep 0.3
xdotool mousemove 500 $((TOP + 300)); sleep 1
shot readout_interval
