#!/bin/sh
# Starts the built program from a folder that holds none of its run-time
# files, with a LAS file named on the command line, and checks what a user
# sees: the main window with its icon, the file's warning (so it was
# imported), no error box, and no complaint on stderr.
# Usage: start_anywhere.sh PROGRAM FIXTURE.las (under a display).
set -u
program=$1
fixture=$2
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$fixture" "$folder/a.las"
cd "$folder"
GSETTINGS_BACKEND=memory "$program" a.las 2>"$folder/stderr.txt" &
pid=$!
fail() { echo "FAIL: $*"; cat "$folder/stderr.txt"; exit 1; }

# xdotool's --sync waits for the window; a timeout bounds the wait.
# The title names the project and marks it changed once the file is in.
main=$(timeout 20 xdotool search --all --sync --pid "$pid" --name 'Tovrel \+\+$' | head -n 1)
[ -n "$main" ] || fail "no main window titled '... Tovrel ++'"
warning=$(timeout 20 xdotool search --all --sync --pid "$pid" --name '^Tovrel\+\+$' | head -n 1)
[ -n "$warning" ] || fail "no message box: a.las was not imported"
has_icon() { xprop -id "$main" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = '; }
tries=0
until has_icon; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || fail "the main window has no icon"
    sleep 0.2
done
if xdotool search --all --pid "$pid" --name 'Error' >/dev/null 2>&1; then
    fail "an error box is shown: $(xdotool search --all --pid "$pid" --name 'Error' getwindowname)"
fi
grep -q 'Unable to open\|Cannot find' "$folder/stderr.txt" && fail "a run-time file was not found"
[ ! -e "$folder/Images" ] || fail "the program made files it should only read"
echo "started from $folder: main window $main with its icon, warning box $warning"
exit 0
