#!/bin/sh
# The host window resized by the window manager's request: the screen follows at the same scale,
# and its picture is the one a session started at that size shows, the SV_CXSCREEN row's value
# among it (a screen of the same height, whose system font is the same); made as large as the
# display, as a maximise makes it, it follows again. Then the program ends as the user asks.
VEXOLAN=${VEXOLAN:?path of the built program}
. "$(dirname "$0")/x_session.sh"

size_of() { /usr/bin/python3 -c 'import struct, sys; print("%dx%d" % struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' "$1"; }
# wait_screen SIZE: the screenshot is of that size, and a present later than the first of it
# cannot change it any more (the repaint is done before the first).
wait_screen() {
    i=0
    until [ -s "$WORK/screen.png" ] && [ "$(size_of "$WORK/screen.png")" = "$1" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && { echo "no screen of $1, last $(size_of "$WORK/screen.png")" >&2; exit 1; }
        sleep 0.1
    done
    sleep 0.5
}

# What a session started at 800x480 shows: the picture to match.
(cd "$WORK" && env PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy PM_SCREEN=800x480 PM_BENCH_FIRST_FRAME=1 \
    PM_SCREENSHOT="$WORK/wanted.png" "$VEXOLAN")
[ "$(size_of "$WORK/wanted.png")" = 800x480 ] || { echo "the session at 800x480 showed $(size_of "$WORK/wanted.png")" >&2; exit 1; }

start_app "$VEXOLAN" PM_SCREENSHOT="$WORK/screen.png"
x_window find "Vexolan-[untitled]"
wait_screen 640x480
window=$(xdotool search --name '^Vexolan-\[untitled\]$' | head -n 1)

xdotool windowsize "$window" 800 480
wait_screen 800x480
/usr/bin/python3 - "$WORK/screen.png" "$WORK/wanted.png" "$HERE" <<'PY' || exit 1
import sys
sys.path.insert(0, sys.argv[3])
from png_probe import read_png
got, wanted = read_png(sys.argv[1]), read_png(sys.argv[2])
if got != wanted:
    w, h, ch, a = got
    b = wanted[3]
    diff = [(x, y) for y in range(h) for x in range(w) if a[y][x * ch:x * ch + 3] != b[y][x * ch:x * ch + 3]]
    print("the resized screen differs from a session started at 800x480 in %d pixels, first at %r" %
          (len(diff), diff[:1]), file=sys.stderr)
    sys.exit(1)
PY

# A maximised window takes the whole display: 1024x768 at scale 1.
xdotool windowsize "$window" 1024 768
wait_screen 1024x768
colour=$(/usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" 6,400)
[ "$colour" = "404040" ] || { echo "client colour $colour after the maximise, wanted 404040" >&2; exit 1; }

x_window close "Vexolan-[untitled]"
x_window find "Vexolan-"
sleep 0.5
xdotool mousemove 300 300 key Return
wait_exit 0 "OK did not end the program"
echo ok
