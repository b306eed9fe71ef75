# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/dataset_page.sh):
# a LAS file with units and null values imported and shown on the dataset
# page: the grid with the unit below each name and the nulls as empty cells
# (dataset_1_grid), then the header view (dataset_2_header).
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/common.sh"

menu 2 0; answer "$HERE/dataset_page.las"     # ASCI File > Import Las File
xdotool mousemove 107 ${TOVREL_SHOT_DATASET_Y:-79} click --repeat 2 --delay 80 1; sleep 2   # activate the dataset
xdotool mousemove 990 700; sleep 1
shot dataset_1_grid
xdotool mousemove ${TOVREL_SHOT_TAB_X:-534} ${TOVREL_SHOT_TAB_Y:-53} click 1; sleep 1.5   # the Header tab
xdotool mousemove 990 700; sleep 1
shot dataset_2_header
