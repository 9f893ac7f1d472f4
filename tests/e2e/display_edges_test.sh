#!/bin/sh
# Where the host is not as expected: a display named but gone, no display, the graphical
# module missing, a server that turns connections away, another client's stray drop, the X
# server killed under the window, a screen larger than the display, SIGTERM twice.
# Runs an X server of its own, since one case kills it.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
XVFB= APP= FILLER=
cleanup() {
    [ -n "$APP" ] && kill -9 "$APP" 2>/dev/null || true
    [ -n "$FILLER" ] && kill "$FILLER" 2>/dev/null || true
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "display edges: $*" >&2; exit 1; }
cd "$WORK"

mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
read -r number <"$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
LIVE=":$number"
# No display number is this far from the one Xvfb chose and also in use.
GONE=":$((number + 731))"

# The program in a folder with its terminal module but no graphical module beside it nor in
# an install tree.
mkdir -p "$WORK/hidden/bin"
cp "$VEXOLAN" "$WORK/hidden/bin/vexolan"
cp "$(dirname "$VEXOLAN")/vexolan-terminal.so" "$WORK/hidden/bin/"
HIDDEN="$WORK/hidden/bin/vexolan"

# refuses NAME PROGRAM TEXT ENV...: exit 1 with one line on stderr that holds TEXT.
refuses() {
    name=$1 program=$2 text=$3
    shift 3
    rc=0
    env SDL_AUDIODRIVER=dummy WAYLAND_DISPLAY= "$@" "$program" </dev/null >"$WORK/out" 2>"$WORK/err" || rc=$?
    [ "$rc" = 1 ] || fail "$name: exit $rc: $(cat "$WORK/err")"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$name: not one line: $(cat "$WORK/err")"
    grep -qF -- "$text" "$WORK/err" || fail "$name: $(cat "$WORK/err")"
}
refuses "window on a display that is gone" "$VEXOLAN" "display DISPLAY=$GONE does not answer" PM_DISPLAY=sdl DISPLAY=$GONE
refuses "window without any display" "$VEXOLAN" "neither DISPLAY nor WAYLAND_DISPLAY" PM_DISPLAY=sdl DISPLAY=
refuses "window without the module" "$HIDDEN" "graphical module vexolan-graphics.so is missing" PM_DISPLAY=sdl DISPLAY=$LIVE
refuses "no terminal and a display that is gone" "$VEXOLAN" "no display" DISPLAY=$GONE
refuses "no terminal, no module, a live display" "$HIDDEN" "graphical module vexolan-graphics.so is missing" DISPLAY=$LIVE

# in_terminal NAME PROGRAM ENV...: starts in a pseudo-terminal, on the terminal device (its
# screenshot is a text dump), and ends after its first frame.
in_terminal() {
    name=$1 program=$2
    shift 2
    rm -f "$WORK/shot"
    rc=0
    env TERM=xterm WAYLAND_DISPLAY= PM_BENCH_FIRST_FRAME=1 PM_SCREENSHOT="$WORK/shot" "$@" \
        script -qec "$program" /dev/null </dev/null >"$WORK/out" 2>&1 || rc=$?
    [ "$rc" = 0 ] || fail "$name: exit $rc: $(cat "$WORK/out")"
    grep -q "Vexolan-\[untitled\]" "$WORK/shot" 2>/dev/null || fail "$name: no terminal screen"
}
in_terminal "display gone, terminal instead" "$VEXOLAN" DISPLAY=$GONE
in_terminal "module missing, terminal instead" "$HIDDEN" DISPLAY=$LIVE
in_terminal "module missing, terminal asked for" "$HIDDEN" PM_DISPLAY=tty DISPLAY=$LIVE

# A terminal session maps none of the graphical libraries.
rm -f "$WORK/shot" "$WORK/pid"
env TERM=xterm DISPLAY= PM_SCREENSHOT="$WORK/shot" \
    script -qec "echo \$\$ >'$WORK/pid'; exec '$VEXOLAN'" /dev/null </dev/null >/dev/null 2>&1 &
SCRIPT=$!
i=0
until [ -s "$WORK/shot" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "the terminal session shows nothing"
    sleep 0.1
done
maps=$(grep -iE 'sdl2|libx11|freetype|fontconfig|libpng|vexolan-graphics' "/proc/$(cat "$WORK/pid")/maps" || true)
kill "$(cat "$WORK/pid")" 2>/dev/null || true
kill "$SCRIPT" 2>/dev/null || true
[ -z "$maps" ] || fail "a terminal session maps graphical libraries: $maps"

# start_window ENV...: the window on the live display, showing its first frame.
start_window() {
    rm -f "$WORK/screen.png"
    env PM_DISPLAY=sdl DISPLAY=$LIVE SDL_AUDIODRIVER=dummy PM_SCREENSHOT="$WORK/screen.png" "$@" \
        "$VEXOLAN" </dev/null >"$WORK/out" 2>"$WORK/err" &
    APP=$!
    i=0
    until [ -s "$WORK/screen.png" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "no window: $(cat "$WORK/err")"
        sleep 0.1
    done
}

# A screen larger than the display is cut to what fits, with one line saying so.
start_window PM_SCREEN=2000x1000 PM_BENCH_FIRST_FRAME=1
wait "$APP" || fail "the cut-down screen did not start: $(cat "$WORK/err")"
APP=
grep -qF "PM_SCREEN 2000x1000 does not fit the display (1024x768)" "$WORK/err" || fail "no warning: $(cat "$WORK/err")"
size=$(/usr/bin/python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$WORK/screen.png")
[ "$size" = 1008x720 ] || fail "screen $size on a 1024x768 display"

# ends_with CODE WHAT: the window's program ends within 3 s of WHAT, with exit code CODE.
ends_with() {
    i=0
    while kill -0 "$APP" 2>/dev/null; do
        i=$((i + 1)); [ $i -gt 30 ] && fail "still running 3 s after $2"
        sleep 0.1
    done
    rc=0
    wait "$APP" || rc=$?
    APP=
    [ "$rc" = "$1" ] || fail "exit $rc after $2"
}

# SIGTERM asks, as closing the window does; a second one ends the program by the signal.
start_window
kill -TERM "$APP"
sleep 0.5
kill -0 "$APP" 2>/dev/null || fail "the first SIGTERM ended the program"
kill -TERM "$APP"
ends_with 143 "a second SIGTERM"

# A server whose client table is full for a moment: the start waits for it, and a window opens.
# Full for good: one line with the server's own reason, exit 1, in place of "no display".
fill_clients() {
    rm -f "$WORK/full"
    mkfifo "$WORK/full"
    DISPLAY=$LIVE /usr/bin/python3 "$HERE/x_fill_clients.py" "$1" >"$WORK/full" 2>/dev/null &
    FILLER=$!
    read -r _ <"$WORK/full" || fail "the X clients did not fill the server"
}
fill_clients 0.4
start_window PM_BENCH_FIRST_FRAME=1
wait "$APP" || fail "no window after the server had room again: $(cat "$WORK/err")"
APP=
wait "$FILLER"
fill_clients 10
refuses "a server with every client slot taken" "$VEXOLAN" \
    "DISPLAY=$LIVE answers but refused the connection: Maximum number of clients reached" PM_DISPLAY=sdl DISPLAY=$LIVE
kill "$FILLER"
wait "$FILLER" 2>/dev/null || true

# Another client's drag messages name a source window that does not exist: SDL's answer to it
# is refused by the server, which must not end the program.
start_window
DISPLAY=$LIVE /usr/bin/python3 "$HERE/x_window.py" stray-drop "Vexolan-[untitled]" || fail "no window to drop on"
sleep 0.5
kill -0 "$APP" 2>/dev/null || { rc=0; wait "$APP" || rc=$?; APP=; fail "a stray drop ended the program: exit $rc: $(cat "$WORK/err")"; }
grep -qF "the X server refused request 25.0 (error 3" "$WORK/err" || fail "the refusal is not told: $(cat "$WORK/err")"
kill -TERM "$APP"; sleep 0.3; kill -TERM "$APP"
ends_with 143 "two SIGTERMs after a stray drop"

# The X server killed under the window: the program ends at once, saying so, with exit 1.
start_window
kill "$XVFB"
wait "$XVFB" 2>/dev/null || true
XVFB=
ends_with 1 "the X server went away"
[ "$(wc -l <"$WORK/err")" = 1 ] && grep -qF "X display was lost" "$WORK/err" || fail "on losing X: $(cat "$WORK/err")"
echo ok
