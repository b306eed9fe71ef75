# Scenario for tools/screenshot: the template page with the default template
# on the page of its first curve.
#   tools/screenshot OUT_DIR tools/scenarios/template_editor.sh
# Positions are those of a 1000 x 700 window at the screen's top left corner.
WID=$(xdotool search --name "Tovrel ++" | head -1)
xdotool windowmove "$WID" 0 0
xdotool windowsize "$WID" 1000 700
sleep 1
xdotool mousemove 150 12 click 1              # Template menu
sleep 1
xdotool key Down Return                       # New Template
sleep 1
xdotool mousemove 100 100 click --repeat 2 --delay 80 1   # the new template in the project tree
sleep 1.5
xdotool mousemove 419 89 click --repeat 2 --delay 80 1    # Track-1, Curve-1 in the editor's tree
sleep 1.5
shot editor
