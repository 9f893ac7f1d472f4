#!/bin/sh
# with_xvfb.sh COMMAND...: runs COMMAND against an X server of its own. Xvfb chooses a free
# display number itself and writes it to us, so that runs side by side never meet on one.
# XVFB_SCREEN sets the server's screen size (1024x768 unless told).
set -eu
WORK=$(mktemp -d)
XVFB=
cleanup() {
    if [ -n "$XVFB" ]; then
        kill "$XVFB" 2>/dev/null || true
        wait "$XVFB" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768}x24" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
# The number comes once the server takes connections; nothing comes if it fails to start.
read -r number <"$WORK/display" || number=
if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$WORK/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
status=0
"$@" || status=$?
exit "$status"
