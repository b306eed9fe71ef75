# Helpers for the screenshot scenarios, sourced by them: the program's
# window sized to 1000 x 740 (or TOVREL_SHOT_WINDOW, e.g. 1400x860), menus
# through the keyboard, file dialogs answered by typing a path, choices
# picked by their first entry.
WINDOW=$(xdotool search --name "Tovrel ++" | head -1)
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
SIZE="${TOVREL_SHOT_WINDOW:-1000x740}"
xdotool windowsize --sync "$WINDOW" "${SIZE%x*}" "${SIZE#*x}"
sleep 0.5

# Opens menu number $1 (0: File) of the menu bar and its item number $2.
menu() {
    xdotool key F10; sleep 0.4
    for _ in $(seq 1 "$1"); do xdotool key Right; sleep 0.2; done
    for _ in $(seq 0 "$2"); do xdotool key Down; sleep 0.2; done
    xdotool key Return; sleep 1
}
# Types a path into an open file dialog; `answer` also confirms it.
type_path() {
    xdotool key ctrl+l; sleep 0.3
    xdotool type --delay 40 "$1"; sleep 0.8
}
answer() {
    type_path "$1"
    xdotool key Return; sleep 1.5
}
# Picks the first entry of the choice at ($1, $2).
choose() {
    xdotool mousemove "$1" "$2" click 1; sleep 0.8
    xdotool key Down; sleep 0.3
    xdotool key Return; sleep 2
}

# Imports the LAS file $1 and the template $2, adds a log plot and binds both
# to it on the plot page.
bound_plot() {
    menu 2 0; answer "$1"                        # ASCI File > Import Las File
    menu 3 1; answer "$2"                        # Template > Import Template
    menu 4 0                                     # Log Plot > New Log Plot
    xdotool mousemove 95 163 click --repeat 2 --delay 80 1; sleep 1.5   # activate LogPlot1
    choose 370 51   # Las File
    choose 650 51   # Template
    xdotool mousemove 990 700; sleep 1
}
