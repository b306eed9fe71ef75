# Scenario for tools/screenshot: the File menu with its shortcuts and three
# recent projects, saved with Ctrl+Shift+S and reopened with Ctrl+O; then
# the Log Plot menu.
#   tools/screenshot OUT_DIR tools/scenarios/file_menu.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
folder=$(mktemp -d)
for name in Scorpio_E1 Gamma_North Delta_7; do
    xdotool key ctrl+shift+s; sleep 1.5        # Save As Project
    answer "$folder/$name.pro++"
done
xdotool key ctrl+o; sleep 1.5                  # Open Project
answer "$folder/Gamma_North.pro++"
xdotool key Return; sleep 1.5                  # unchanged since saved: opens without a question
xdotool key alt+f; sleep 1                     # the File menu by its mnemonic
shot file_menu
xdotool key Right Right Right Right; sleep 1  # Log Plot, with the zoom and Refresh keys
shot log_plot_menu
xdotool key Escape
