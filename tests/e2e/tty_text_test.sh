#!/bin/sh
# Letters beyond ASCII typed in a UTF-8 terminal reach the entry field as the characters of
# code page 850 they are, and a file saved under such a name carries them.
. "$(dirname "$0")/tty_session.sh"

start_session 80 25
wait_for "SV_SWAPBUTTON"
file_dialog "Save As..." a "Save File"
send Tab Tab
send -l "éüß"
wait_for "éüß"
send Enter
wait_for "Vexolan-éüß.VXN"
ls "$WORKDIR" | grep -qx "ÉÜß.VXN" || { echo "saved as: $(ls "$WORKDIR")" >&2; exit 1; }

send F3
wait_for "Really want to end program?"
send Enter
wait_exit 0
echo ok
