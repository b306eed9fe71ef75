# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/plot_page.sh):
# imports a LAS sample of the standard and a template made for its curves,
# adds a log plot, binds both and shoots the plot page as plot_page.png.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample_wrapped.las}"
source "$HERE/common.sh"

bound_plot "$LAS" "$HERE/plot_page.TEMPLATE"
shot plot_page
