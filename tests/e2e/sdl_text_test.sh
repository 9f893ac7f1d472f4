#!/bin/sh
# Letters beyond ASCII in a window, with a keyboard layout that has dead keys: a dead acute
# then e composes é, ü and ß come from their own keys, and all reach the entry field and the
# saved file's name; the start-up locale handling must not lose them.
VEXOLAN=${VEXOLAN:?path of the built program}
. "$(dirname "$0")/x_session.sh"

setxkbmap de

start_app "$VEXOLAN" LANG=C.UTF-8
x_window find "Vexolan-[untitled]"
sleep 0.5
# File, Save As; Tab twice from the Save button to the entry field. One key at a time: the
# layout's dead key must be seen before the letter it composes with.
for k in F10 Return a; do xdotool key "$k"; sleep 0.3; done
for k in Tab Tab dead_acute e udiaeresis ssharp Return; do xdotool key "$k"; sleep 0.15; done
x_window find "Vexolan-éüß.VXN"
ls "$WORK" | grep -qx "ÉÜß.VXN" || { echo "saved as: $(ls "$WORK")" >&2; exit 1; }

x_window close "Vexolan-éüß.VXN"
sleep 0.5
xdotool key Return
wait_exit 0 "the program did not end"
echo ok
