# Scenario for tools/screenshot: Edit's Undo naming the last step after two
# imports, Redo naming the step undone, and the question New Project asks
# before closing unsaved work.
#   tools/screenshot OUT_DIR tools/scenarios/edit_menu.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
HERE="$(dirname "${BASH_SOURCE[0]}")"
LAS="${TOVREL_SHOT_LAS:-$ROOT/tests/las/fixtures/standard_cases/las20_unwrapped.las}"
menu 2 0; answer "$HERE/dataset_page.las"        # ASCI File > Import Las File
menu 2 0; answer "$LAS"
xdotool key alt+e; sleep 1                       # Edit, naming the last import
shot edit_menu_undo
xdotool key Escape; sleep 0.5
xdotool key ctrl+z; sleep 1
xdotool key alt+e; sleep 1                       # Undo the first import, Redo the second
shot edit_menu_redo
xdotool key Escape; sleep 0.5
xdotool key ctrl+n; sleep 1.5                    # New Project with unsaved work
shot save_changes_question
xdotool key Escape; sleep 0.5
