# Screenshot scenario (tools/screenshot OUT_DIR tools/scenarios/save_progress.sh):
# the progress dialog of a long save. A synthetic log of a million rows
# (depth and ten curves, about 100 MB) is imported, then the project saved as
# OUT_DIR/large.pro++ with Ctrl+Shift+S; the screen is shot every 0.3 s while
# the save runs (save_progress_1.png to save_progress_8.png): the dialog
# shows once the save has run 0.3 s, the last shots come after it.
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/common.sh"

LAS="$OUT/large.las"
awk 'BEGIN {
    printf "~Version\r\nVERS. 2.0 :\r\nWRAP. NO :\r\n~Well\r\nSTRT.M 1000 :\r\nSTOP.M 125999.875 :\r\n"
    printf "STEP.M 0.125 :\r\nNULL. -999.25 :\r\nWELL. SYNTHETIC MILLION :\r\n~Curve\r\nDEPT.M :\r\n"
    for (c = 1; c <= 10; c++) printf "C%d.API :\r\n", c
    printf "~A\r\n"
    for (i = 0; i < 1000000; i++) {
        printf "%.3f", 1000 + i * 0.125
        for (c = 1; c <= 10; c++) printf " %.4f", (i * (c + 7) % 10007) / 97.0
        printf "\r\n"
    }
}' > "$LAS"

menu 2 0; answer "$LAS"                          # ASCI File > Import Las File
sleep 4                                          # the import of 100 MB
rm -f "$OUT/large.pro++"
xdotool key ctrl+shift+s; sleep 1.5              # Save As Project
type_path "$OUT/large.pro++"
xdotool key Return
for n in 1 2 3 4 5 6 7 8; do
    sleep 0.3
    shot "save_progress_$n"
done
sleep 5
ls -l "$OUT/large.pro++"
rm -f "$LAS"
