#!/bin/sh
# Opening a settings file in a window with the mouse alone: File, Open..., a double click on a
# directory, a double click on the file; the file's one new value shows in the table.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
: "${DISPLAY:?an X server; run under with_xvfb.sh}"
cleanup() {
    [ -n "${APP:-}" ] && kill -9 "$APP" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The first eight rows as the window's device starts them, but a slower cursor: only that row
# of the table may change.
mkdir "$WORK/DATA"
printf '0\r\n500\r\n4\r\n4\r\n6\r\n6\r\n1\r\n250\r\n' >"$WORK/DATA/MOUSE.VXN"

cd "$WORK"
PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$VEXOLAN" &
APP=$!
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-[untitled]"
sleep 0.5
/usr/bin/python3 "$HERE/x_mouse_open.py" "Vexolan-[untitled]"
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-MOUSE.VXN"

/usr/bin/python3 "$HERE/x_window.py" close "Vexolan-MOUSE.VXN"
sleep 0.5
xdotool key Return
i=0
while kill -0 "$APP" 2>/dev/null; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "the program did not end" >&2; exit 1; }
    sleep 0.1
done
wait "$APP" && code=0 || code=$?
APP=
[ "$code" = 0 ] || { echo "exit code $code" >&2; exit 1; }
echo ok
