#!/bin/sh
# The window on a Wayland compositor: weston on its X11 back end, inside the X server of
# with_xvfb.sh, with the program seeing only the compositor. The window shows on weston's
# output, a click, the wheel and a key reach it, and it ends as asked; a start whose window
# SDL gives no surface says so and exits 1; the compositor going away ends the program at once.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
: "${DISPLAY:?an X server; run under with_xvfb.sh}"
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
WESTON= APP=
cleanup() {
    [ -n "$APP" ] && kill -9 "$APP" 2>/dev/null || true
    [ -n "$WESTON" ] && kill "$WESTON" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "wayland: $*" >&2; exit 1; }
probe() { /usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" "$1" 2>/dev/null || true; }
# probe_until X,Y COLOUR WHAT: the program's own screenshot shows COLOUR at X,Y within 5 s.
probe_until() {
    i=0
    until [ "$(probe "$1")" = "$2" ]; do
        i=$((i + 1)); [ $i -gt 50 ] && fail "$3: $(probe "$1") at $1, wanted $2"
        sleep 0.1
    done
}

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_weston() {
    weston --backend=x11-backend.so --width=800 --height=600 --socket=vx-wayland --idle-time=0 \
        >"$WORK/weston.log" 2>&1 &
    WESTON=$!
    i=0
    until [ -S "$XDG_RUNTIME_DIR/vx-wayland" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "weston did not start: $(cat "$WORK/weston.log")"
        sleep 0.1
    done
}
# start_app ENV...: the program on the compositor alone (no DISPLAY), showing its first frame.
start_app() {
    rm -f "$WORK/screen.png"
    (cd "$WORK" && exec env -u DISPLAY WAYLAND_DISPLAY=vx-wayland PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy \
        PM_SCREENSHOT="$WORK/screen.png" "$@" "$VEXOLAN" </dev/null >"$WORK/out" 2>"$WORK/err") &
    APP=$!
}
wait_app() {
    i=0
    while kill -0 "$APP" 2>/dev/null; do
        i=$((i + 1)); [ $i -gt 50 ] && fail "still running 5 s after $2"
        sleep 0.1
    done
    rc=0
    wait "$APP" || rc=$?
    APP=
    [ "$rc" = "$1" ] || fail "exit $rc after $2: $(cat "$WORK/err")"
}

start_weston
start_app
probe_until 6,200 404040 "no first frame"
# The compositor shows the window where it likes: find it on the output.
i=0
until pos=$(/usr/bin/python3 "$HERE/x_root.py" locate "$WORK/screen.png"); do
    i=$((i + 1)); [ $i -gt 50 ] && fail "the window does not show on weston's output"
    sleep 0.1
done
ox=${pos%,*} oy=${pos#*,}
# The compositor takes the pointer's moves only once its input is up, and it may miss the
# first ones: move until it draws the pointer on the window's title bar.
i=0
until /usr/bin/python3 "$HERE/x_root.py" pointer "$WORK/screen.png" "$pos" 300,8; do
    i=$((i + 1)); [ $i -gt 50 ] && fail "the compositor does not show the pointer over the window"
    # Out of weston's own X window (800x600 at the root's corner) and back in: the compositor
    # takes the pointer's place from the enter as well as from the moves.
    xdotool mousemove --sync 900 700 sleep 0.05 mousemove --sync $((ox + 300 + i % 2)) $((oy + 8))
    sleep 0.1
done
# A click on the system menu button opens the menu; Escape closes it, Ctrl+W turns the table white.
xdotool mousemove --sync $((ox + 10)) $((oy + 12))
sleep 0.2
xdotool click 1
probe_until 140,140 c0c0c0 "the click on the system menu button"
xdotool key Escape
probe_until 140,140 404040 "Escape on the system menu"
# The wheel over the table scrolls it: the slider leaves the top of its track.
[ "$(probe 630,100)" = c0c0c0 ] || fail "the slider is not at the top: $(probe 630,100)"
xdotool mousemove --sync $((ox + 300)) $((oy + 200))
xdotool click 5 click 5 click 5
probe_until 630,100 808080 "the wheel"
xdotool key ctrl+w
probe_until 6,200 f0f0f0 "Ctrl+W"
# F3 asks, Enter confirms.
xdotool key F3
sleep 0.5
xdotool key Return
wait_app 0 "F3 and Enter"

# SDL that is told to give the window no backing of its own has no surface for it on Wayland.
start_app SDL_FRAMEBUFFER_ACCELERATION=0
wait_app 1 "a window without a surface"
[ "$(wc -l <"$WORK/err")" = 1 ] && grep -qF "vexolan: cannot open a window: the video driver gives it no surface to draw in (wayland)" "$WORK/err" ||
    fail "no surface: $(cat "$WORK/err")"

# The compositor goes away under the window.
start_app
probe_until 6,200 404040 "no first frame"
kill "$WESTON"
wait "$WESTON" 2>/dev/null || true
WESTON=
wait_app 1 "weston ended"
grep -qF "the Wayland display was lost" "$WORK/err" || fail "on losing weston: $(cat "$WORK/err")"
echo ok
