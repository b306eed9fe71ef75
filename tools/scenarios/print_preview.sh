# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/print_preview.sh):
# binds a LAS file to a template on the plot page, opens Log Plot > Print
# Preview, takes the offered 1:500 on A4, and shoots the preview window
# (NAME.png) and its second page (NAME_page2.png). TOVREL_SHOT_LAS,
# TOVREL_SHOT_TEMPLATE and TOVREL_SHOT_NAME choose others than the standard's
# sample.las with the default template.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample.las}"
TEMPLATE="${TOVREL_SHOT_TEMPLATE:-$ROOT/resources/data/template.tovrel++}"
NAME="${TOVREL_SHOT_NAME:-print_preview}"
source "$HERE/common.sh"

bound_plot "$LAS" "$TEMPLATE"
menu 3 3                                         # Log Plot > Print Preview
xdotool key Return; sleep 3                      # the paper dialog's OK
PREVIEW=$(xdotool search --name "Print Preview" | head -1)
xdotool windowsize --sync "$PREVIEW" 1000 760 2>/dev/null || true
xdotool windowmove --sync "$PREVIEW" 0 0 2>/dev/null || true
sleep 2
shot "$NAME"
xdotool key Next; sleep 2                        # next page
shot "${NAME}_page2"
