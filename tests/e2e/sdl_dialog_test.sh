#!/bin/sh
# The program's dialog templates in a real window under Xvfb, shown by the dialog demo: the
# About box over the demo's window, Enter closes it, the file dialog follows and Esc ends it.
# The host window keeps the demo's title while the untitled dialogs are up.
set -eu
DEMO=${DIALOG_DEMO:?path of the dialog demo}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
: "${DISPLAY:?an X server; run under with_xvfb.sh}"
cleanup() {
    [ -n "${APP:-}" ] && kill -9 "$APP" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# probe_until X,Y COLOUR: until the screenshot shows COLOUR at X,Y.
probe_until() {
    i=0
    until [ -s "$WORK/screen.png" ] && [ "$(/usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" "$1" 2>/dev/null)" = "$2" ]; do
        i=$((i + 1))
        [ $i -gt 100 ] && { echo "at $1: $(/usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" "$1"), wanted $2" >&2; exit 1; }
        sleep 0.1
    done
}

cd "$WORK"
PM_DISPLAY=sdl PM_SCREENSHOT="$WORK/screen.png" SDL_AUDIODRIVER=dummy "$DEMO" &
APP=$!
/usr/bin/python3 "$HERE/x_window.py" find "Dialog demo"
# The About box lies low on the left of the 640 by 480 screen: its face, where the demo's
# client is dark gray.
probe_until 200,300 c0c0c0
probe_until 500,300 808080
/usr/bin/python3 "$HERE/x_window.py" find "Dialog demo"
xdotool mousemove 600 100 key Return
# The file dialog: its directory list is white where the About box was.
probe_until 200,300 ffffff
probe_until 330,110 c0c0c0
xdotool key Escape
i=0
while kill -0 "$APP" 2>/dev/null; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "Esc did not end the demo" >&2; exit 1; }
    sleep 0.1
done
wait "$APP" && code=0 || code=$?
APP=
[ "$code" = 0 ] || { echo "exit code $code" >&2; exit 1; }
echo ok
