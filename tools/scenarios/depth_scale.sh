# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/depth_scale.sh):
# binds a LAS file to the default template on the plot page, then views it
# at the depth scale choice's "Fit" (NAME_fit.png) and at 1:2,000
# (NAME_2000.png). By default the standard's sample.las; TOVREL_SHOT_LAS and
# TOVREL_SHOT_NAME choose others, e.g. a million-row log.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample.las}"
TEMPLATE="${TOVREL_SHOT_TEMPLATE:-$ROOT/resources/data/template.tovrel++}"
NAME="${TOVREL_SHOT_NAME:-depth_scale}"
source "$HERE/common.sh"

bound_plot "$LAS" "$TEMPLATE"
xdotool key Escape; sleep 1                      # a message about missing curves, if any
shot "$NAME"
# The depth scale choice: its list opens with the current entry under the
# pointer (the first while none is chosen), one entry every 29 pixels.
X="${TOVREL_SHOT_SCALE_X:-440}"; Y="${TOVREL_SHOT_SCALE_Y:-95}"
xdotool mousemove "$X" "$Y" click 1; sleep 0.8
xdotool mousemove "$X" $((Y + 4 * 29)) click 1; sleep 2    # Fit
shot "${NAME}_fit"
xdotool mousemove "$X" "$Y" click 1; sleep 0.8
xdotool mousemove "$X" $((Y - 29)) click 1; sleep 2        # 1:2,000
shot "${NAME}_2000"
