#!/bin/sh
# A path on the host's clipboard, pasted with Shift+Insert into the Open dialog's entry field
# of the window, opens its file with Enter; Ctrl+Insert copies the field's text back to the
# clipboard, where another program reads it.
VEXOLAN=${VEXOLAN:?path of the built program}
DATA=${DATA:?folder of the settings fixtures}
. "$(dirname "$0")/x_session.sh"

mkdir "$WORK/SUB"
cp "$DATA/CELLS.VXN" "$WORK/SUB/PASTED.VXN"

start_app "$VEXOLAN"
x_window find "Vexolan-[untitled]"
sleep 0.5
/usr/bin/python3 "$HERE/x_clipboard.py" set 'C:\SUB\PASTED.VXN' >"$WORK/owner" &
OWNER=$!
i=0
until grep -q owned "$WORK/owner"; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "the clipboard helper did not start" >&2; exit 1; }
    sleep 0.1
done
# File, Open; Tab twice from the Open button to the entry field.
for k in F10 Return o; do xdotool key "$k"; sleep 0.3; done
for k in Tab Tab shift+Insert; do xdotool key "$k"; sleep 0.15; done
# The field's text selected and copied: the window owns the clipboard now.
for k in shift+Home ctrl+Insert; do xdotool key "$k"; sleep 0.15; done
wait "$OWNER" || true
copied=$(/usr/bin/python3 "$HERE/x_clipboard.py" get)
[ "$copied" = 'C:\SUB\PASTED.VXN' ] || { echo "the clipboard holds: $copied" >&2; exit 1; }
xdotool key Return
x_window find "Vexolan-PASTED.VXN"

x_window close "Vexolan-PASTED.VXN"
sleep 0.5
xdotool key Return
wait_exit 0 "the program did not end"
echo ok
