#!/bin/sh
# A path pasted into the Open dialog's entry field in a terminal: tmux sends it as a bracketed
# paste, so that the line end in it presses nothing and the line after it is refused; Enter then
# opens the file. Ctrl+Insert copies the field's text out as OSC 52, which becomes tmux's buffer.
. "$(dirname "$0")/tty_session.sh"
DATA=${DATA:?folder of the settings fixtures}

mkdir "$WORKDIR/SUB"
cp "$DATA/CELLS.VXN" "$WORKDIR/SUB/PASTED.VXN"

start_session 80 25
tm set-option -g set-clipboard on
wait_for "SV_SWAPBUTTON"
file_dialog "Open..." o "Open File"
send Tab Tab
tm set-buffer -b path "$(printf 'C:\\SUB\\PASTED.VXN\nrest')"
tm paste-buffer -p -b path -t "$SESSION"
wait_for 'C:\SUB\PASTED.VXN'
shows "Open File" || { echo "the pasted line end pressed Enter" >&2; screen >&2; exit 1; }
hides "rest" || { echo "the second line was taken" >&2; screen >&2; exit 1; }

send S-Home C-IC
copied() { [ "$(tm show-buffer 2>/dev/null)" = 'C:\SUB\PASTED.VXN' ]; }
wait_until 50 "the copy did not reach tmux: $(tm show-buffer 2>&1)" copied

send Enter
wait_for "Vexolan-PASTED.VXN"
send F3
wait_for "Really want to end program?"
send Enter
wait_exit 0
echo ok
