#!/bin/sh
# screenshots.sh BUILD: makes the README's pictures from the built program, so that they show
# what it draws. The window and its file dialog become docs/screenshot.png and
# docs/file-dialog.png (PM_SCREENSHOT on an X server of with_xvfb.sh); the terminal and its
# file dialog, 80 by 25 in tmux, become the text blocks between the README's screenshot marks
# (PM_SCREENSHOT of a cell screen is its text). Needs Xvfb, xdotool, python3-xlib and tmux.
set -eu
BUILD=$(cd "${1:?usage: screenshots.sh BUILD}" && pwd)
ROOT=$(cd "$(dirname "$0")/.." && pwd)
E2E="$ROOT/tests/e2e"
if [ -z "${SCREENSHOTS_X:-}" ]; then
    SCREENSHOTS_X=1 exec "$E2E/with_xvfb.sh" "$0" "$BUILD"
fi
VEXOLAN="$BUILD/vexolan"
WORK=$(mktemp -d)
trap 'tmux -S "$WORK/tmux" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT

# What the dialogs show: C:, the folder the program starts in, holds three files and a folder.
mkdir "$WORK/C" "$WORK/C/OLD"
for name in DESK LAPTOP WIDE; do : >"$WORK/C/$name.VXN"; done
cd "$WORK/C"

# until_true COMMAND...: runs COMMAND every 0.1 seconds until it succeeds, for 10 seconds.
until_true() {
    tries=100
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "screenshots.sh: timed out on: $*" >&2; exit 1; }
        sleep 0.1
    done
}
pixel_is() { [ "$(/usr/bin/python3 "$E2E/png_probe.py" "$1" "$2" 2>/dev/null)" = "$3" ]; }
shows() { [ -s "$1" ] && grep -qF -- "$2" "$1"; }

# The window: its first sight, then File, Open... until the dialog's white lists show.
env PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy PM_SCREENSHOT="$WORK/window.png" "$VEXOLAN" &
app=$!
/usr/bin/python3 "$E2E/x_window.py" find "Vexolan-[untitled]"
until_true test -s "$WORK/window.png"
sleep 1
cp "$WORK/window.png" "$ROOT/docs/screenshot.png"
xdotool key alt+f
sleep 0.3
xdotool key o
until_true pixel_is "$WORK/window.png" 200,300 ffffff
sleep 1
cp "$WORK/window.png" "$ROOT/docs/file-dialog.png"
for key in Escape F3 Return; do
    xdotool key "$key"
    sleep 0.5
done
wait "$app"

# The terminal: the same steps.
tm() { tmux -S "$WORK/tmux" "$@"; }
tm new-session -d -s shots -x 80 -y 25 -c "$WORK/C" "TERM=xterm-256color PM_DISPLAY=tty \
PM_SCREENSHOT='$WORK/cells.txt' '$VEXOLAN'; echo \$? >'$WORK/exit'; sleep 60"
until_true shows "$WORK/cells.txt" "SV_SWAPBUTTON"
sleep 1
cp "$WORK/cells.txt" "$WORK/terminal.txt"
tm send-keys -t shots M-f
sleep 0.3
tm send-keys -t shots o
until_true shows "$WORK/cells.txt" "LAPTOP.VXN"
sleep 1
cp "$WORK/cells.txt" "$WORK/terminal-file-dialog.txt"
for key in Escape F3 Enter; do
    tm send-keys -t shots "$key"
    sleep 0.5
done
until_true test -s "$WORK/exit"

# Each block between "<!-- screenshot: NAME -->" and "<!-- end screenshot -->" gets NAME's text.
awk -v dir="$WORK" '
    /^<!-- end screenshot -->$/ { skipping = 0 }
    skipping { next }
    { print }
    /^<!-- screenshot: [a-z-]+ -->$/ {
        file = dir "/" $3 ".txt"
        print "```"
        while ((getline line < file) > 0) print line
        close(file)
        print "```"
        skipping = 1
    }' "$ROOT/README.md" >"$WORK/README.md"
cat "$WORK/README.md" >"$ROOT/README.md"
echo "screenshots.sh: docs/screenshot.png, docs/file-dialog.png and the README's terminal blocks"
