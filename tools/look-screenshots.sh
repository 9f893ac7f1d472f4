#!/bin/sh
# look-screenshots.sh BUILD: the window on three screens, 640x480, 1024x768 and 1600x1200, each
# with the help notice open over the main window, as docs/look-WIDTHxHEIGHT.png (PM_SCREEN and
# PM_SCREENSHOT on an X server of with_xvfb.sh large enough for the largest). Needs Xvfb,
# xdotool and python3-xlib.
set -eu
BUILD=$(cd "${1:?usage: look-screenshots.sh BUILD}" && pwd)
ROOT=$(cd "$(dirname "$0")/.." && pwd)
E2E="$ROOT/tests/e2e"
if [ -z "${SCREENSHOTS_X:-}" ]; then
    SCREENSHOTS_X=1 XVFB_SCREEN=1700x1300 exec "$E2E/with_xvfb.sh" "$0" "$BUILD"
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/C"
cd "$WORK/C"
export XDG_CACHE_HOME="$WORK/cache"

for size in 640x480 1024x768 1600x1200; do
    shot="$WORK/$size.png"
    env PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy PM_SCREEN="$size" PM_SCREENSHOT="$shot" "$BUILD/vexolan" &
    app=$!
    /usr/bin/python3 "$E2E/x_window.py" find "Vexolan-[untitled]"
    tries=100
    until [ -s "$shot" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "look-screenshots.sh: no picture at $size" >&2; exit 1; }
        sleep 0.1
    done
    sleep 1
    xdotool key F1
    sleep 1.5
    cp "$shot" "$ROOT/docs/look-$size.png"
    for key in Return F3 Return; do
        xdotool key "$key"
        sleep 0.5
    done
    wait "$app"
done
echo "look-screenshots.sh: docs/look-640x480.png, docs/look-1024x768.png and docs/look-1600x1200.png"
