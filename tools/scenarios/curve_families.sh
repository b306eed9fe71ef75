# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/curve_families.sh):
# a log whose mnemonics differ from the template's, drawn through the curve
# families. Shoots the plot page with its message box (NAME_told.png, when
# some curve has no column of its family), the plot page after it
# (NAME.png, the matches beside the depth scale), and the template editor
# with the drop-down of a curve's name open (NAME_editor.png).
# TOVREL_SHOT_LAS (default: the standard's sample with API codes, whose depth
# is DEPTH), TOVREL_SHOT_TEMPLATE (default: the default template) and
# TOVREL_SHOT_NAME choose others. The standard's samples span a metre or
# less: a copy of the default template with a small Scale shows their curves.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample_curve_api.las}"
TEMPLATE="${TOVREL_SHOT_TEMPLATE:-$ROOT/resources/data/template.tovrel++}"
NAME="${TOVREL_SHOT_NAME:-curve_families}"
source "$HERE/common.sh"

bound_plot "$LAS" "$TEMPLATE"
shot "${NAME}_told"
xdotool key Return; sleep 1.5                    # closes the message, if any
xdotool mousemove 990 700; sleep 1
shot "$NAME"
xdotool mousemove 95 79 click --repeat 2 --delay 80 1; sleep 2     # the dataset
xdotool mousemove 95 121 click 1; sleep 1
xdotool mousemove 95 121 click --repeat 2 --delay 80 1; sleep 2    # the template
xdotool mousemove 419 89 click --repeat 2 --delay 80 1; sleep 1.5  # Track-1, Curve-1
xdotool mousemove 800 47 click 1; sleep 1                          # the Curve property
xdotool mousemove 882 45 click 1; sleep 1.5                        # its drop-down
shot "${NAME}_editor"
