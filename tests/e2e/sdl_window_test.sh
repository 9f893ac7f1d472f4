#!/bin/sh
# The program in a real window on the X server of with_xvfb.sh: the host window's title, the
# dark gray client in a screenshot, and a host close request that brings the confirmation box.
VEXOLAN=${VEXOLAN:?path of the built program}
. "$(dirname "$0")/x_session.sh"

start_app "$VEXOLAN" PM_SCREENSHOT="$WORK/screen.png"
x_window find "Vexolan-[untitled]"

i=0
until [ -s "$WORK/screen.png" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "no screenshot" >&2; exit 1; }
    sleep 0.1
done
sleep 0.5
# A point inside the client, clear of the text columns: the margin left of the names.
colour=$(/usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" 6,200)
[ "$colour" = "404040" ] || { echo "client colour $colour, wanted 404040" >&2; exit 1; }

# The host's close request is a shutdown request: the program asks, and Cancel keeps it.
cp "$WORK/screen.png" "$WORK/before.png"
x_window close "Vexolan-[untitled]"
x_window find "Vexolan-"
i=0
while cmp -s "$WORK/screen.png" "$WORK/before.png"; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "nothing changed after the close request" >&2; exit 1; }
    sleep 0.1
done
sleep 0.3
kill -0 "$APP" || { echo "the program ended without asking" >&2; exit 1; }
xdotool mousemove 300 300 key Escape
# The box is gone when the active frame, and so the host's title, is the main window again.
x_window find "Vexolan-[untitled]"
kill -0 "$APP" || { echo "Cancel ended the program" >&2; exit 1; }
x_window close "Vexolan-[untitled]"
sleep 0.5
xdotool mousemove 300 300 key Return
wait_exit 0 "OK did not end the program"
echo ok
