#!/bin/sh
# The menu from the keyboard in a terminal: Alt+B then B makes the background black.
. "$(dirname "$0")/tty_session.sh"

# The background of the cell left of the first name, as the 256-colour index the terminal got.
client_background() {
    tm capture-pane -e -p -t "$SESSION" | sed -n 4p |
        sed -n 's/^[^S]*\[48;5;\([0-9]*\)m \(\x1b\[38;5;[0-9]*m\)\{0,1\}SV_.*/\1/p'
}
background_is() { [ "$(client_background)" = "$1" ]; }

start_session 80 25
wait_for "SV_SWAPBUTTON"
wait_for "F1=Help"
[ "$(client_background)" = 238 ] || { echo "dark gray was not index 238: $(client_background)" >&2; exit 1; }

send M-b
wait_for "Light Gray  Ctrl+L"
send b
wait_gone "Light Gray  Ctrl+L"
wait_until 50 "background is not black" background_is 16

# The check mark moved: the Background menu shows it at Black now.
send M-b
wait_for "Ctrl+B"
expect_line "√ Black"
send Escape
send Escape
wait_gone "Ctrl+B"

# F10, then Right, Down and Enter: Background's first item, White.
send F10
send Right
send Down
wait_for "Ctrl+W"
send Enter
wait_gone "Ctrl+W"
wait_until 50 "background is not white" background_is 255

# F1 and the help item give the same notice.
send F1
wait_for "Help not yet implemented"
send Enter
wait_gone "Help not yet implemented"
send F10
send Left
send Enter
wait_for "Help not yet implemented"
send Enter
wait_gone "Help not yet implemented"

send C-c
wait_for "Really want to end program?"
send Enter
wait_exit 0
echo ok
