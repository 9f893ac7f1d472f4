#!/bin/sh
# Helpers for driving a built program in a window on the X server of with_xvfb.sh.
# Each test sources this file, starts its program with start_app, then ends with wait_exit.
set -eu
: "${DISPLAY:?an X server; run under with_xvfb.sh}"
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
APP=
cleanup() {
    [ -n "$APP" ] && kill -9 "$APP" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# start_app PROGRAM [ENV=VALUE...]: the program in the window device, in WORK, without sound.
start_app() {
    program=$1
    shift
    cd "$WORK"
    env PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$@" "$program" &
    APP=$!
}

x_window() { /usr/bin/python3 "$HERE/x_window.py" "$@"; }

# wait_exit CODE MESSAGE: the program ends within ten seconds with that exit code.
wait_exit() {
    i=0
    while kill -0 "$APP" 2>/dev/null; do
        i=$((i + 1)); [ $i -gt 100 ] && { echo "$2" >&2; exit 1; }
        sleep 0.1
    done
    wait "$APP" && code=0 || code=$?
    APP=
    [ "$code" = "$1" ] || { echo "exit code $code, wanted $1" >&2; exit 1; }
}
