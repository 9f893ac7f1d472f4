#!/bin/sh
# The program in a real window on the X server of with_xvfb.sh: the host window's title, the
# dark gray client in a screenshot, and a host close request that brings the confirmation box.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
: "${DISPLAY:?an X server; run under with_xvfb.sh}"
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
cleanup() {
    [ -n "${APP:-}" ] && kill -9 "$APP" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

cd "$WORK"
PM_DISPLAY=sdl PM_SCREENSHOT="$WORK/screen.png" SDL_AUDIODRIVER=dummy "$VEXOLAN" &
APP=$!
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-[untitled]"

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
/usr/bin/python3 "$HERE/x_window.py" close "Vexolan-[untitled]"
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-"
i=0
while cmp -s "$WORK/screen.png" "$WORK/before.png"; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "nothing changed after the close request" >&2; exit 1; }
    sleep 0.1
done
sleep 0.3
kill -0 "$APP" || { echo "the program ended without asking" >&2; exit 1; }
xdotool mousemove 300 300 key Escape
# The box is gone when the active frame, and so the host's title, is the main window again.
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-[untitled]"
kill -0 "$APP" || { echo "Cancel ended the program" >&2; exit 1; }
/usr/bin/python3 "$HERE/x_window.py" close "Vexolan-[untitled]"
sleep 0.5
xdotool mousemove 300 300 key Return
i=0
while kill -0 "$APP" 2>/dev/null; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "OK did not end the program" >&2; exit 1; }
    sleep 0.1
done
wait "$APP" && code=0 || code=$?
APP=
[ "$code" = 0 ] || { echo "exit code $code" >&2; exit 1; }
echo ok
