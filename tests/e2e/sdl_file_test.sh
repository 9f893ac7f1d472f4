#!/bin/sh
# Opening a settings file in a window with the mouse alone: File, Open..., a double click on a
# directory, a double click on the file; the file's one new value shows in the table.
VEXOLAN=${VEXOLAN:?path of the built program}
. "$(dirname "$0")/x_session.sh"

# The first eight rows as the window's device starts them, but a slower cursor: only that row
# of the table may change.
mkdir "$WORK/DATA"
printf '0\r\n500\r\n4\r\n4\r\n6\r\n6\r\n1\r\n250\r\n' >"$WORK/DATA/MOUSE.VXN"

start_app "$VEXOLAN"
x_window find "Vexolan-[untitled]"
sleep 0.5
/usr/bin/python3 "$HERE/x_mouse_open.py" "Vexolan-[untitled]"
x_window find "Vexolan-MOUSE.VXN"

x_window close "Vexolan-MOUSE.VXN"
sleep 0.5
xdotool key Return
wait_exit 0 "the program did not end"
echo ok
