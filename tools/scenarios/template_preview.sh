# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/template_preview.sh):
# a LAS file imported, a new template made from the default one and shown on
# the template page, whose preview draws it over the log (template_preview);
# then the template's Scale set to 0.5 on its general page in the editor, so
# the standard's three-row sample stands tall enough to see
# (template_preview_scale). By default the standard's sample sample.las;
# TOVREL_SHOT_LAS names another, e.g. the long log written by
#   python3 tools/scenarios/plot_page.many_curves.py /tmp/many.las
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
LAS="${TOVREL_SHOT_LAS:-$ROOT/../shared/las-samples/sample.las}"
source "$HERE/common.sh"

menu 2 0; answer "$LAS"                          # ASCI File > Import Las File
menu 3 0                                         # Template > New Template
xdotool mousemove 110 121 click --repeat 2 --delay 80 1; sleep 2   # activate New Template
xdotool mousemove 990 700; sleep 1
shot template_preview
xdotool mousemove 410 47 click --repeat 2 --delay 80 1; sleep 1.5   # the template's general page
xdotool mousemove 830 111 click 1; sleep 0.8          # Scale's value
xdotool mousemove 830 111 click 1; sleep 0.8
xdotool key ctrl+a; xdotool type --delay 60 "0.5"; xdotool key Return; sleep 2
xdotool mousemove 990 700; sleep 1
shot template_preview_scale
