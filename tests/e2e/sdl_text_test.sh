#!/bin/sh
# Letters beyond ASCII in a window, with a keyboard layout that has dead keys: a dead acute
# then e composes é, ü and ß come from their own keys, and all reach the entry field and the
# saved file's name; the start-up locale handling must not lose them.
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
setxkbmap de

cd "$WORK"
LANG=C.UTF-8 PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$VEXOLAN" &
APP=$!
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-[untitled]"
sleep 0.5
# File, Save As; Tab twice from the Save button to the entry field. One key at a time: the
# layout's dead key must be seen before the letter it composes with.
for k in F10 Return a; do xdotool key "$k"; sleep 0.3; done
for k in Tab Tab dead_acute e udiaeresis ssharp Return; do xdotool key "$k"; sleep 0.15; done
/usr/bin/python3 "$HERE/x_window.py" find "Vexolan-éüß.VXN"
ls "$WORK" | grep -qx "ÉÜß.VXN" || { echo "saved as: $(ls "$WORK")" >&2; exit 1; }

/usr/bin/python3 "$HERE/x_window.py" close "Vexolan-éüß.VXN"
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
