#!/bin/sh
# The program's dialog templates in a real window under Xvfb, shown by the dialog demo: the
# About box over the demo's window, Enter closes it, the file dialog follows and Esc ends it.
# The host window keeps the demo's title while the untitled dialogs are up.
DEMO=${DIALOG_DEMO:?path of the dialog demo}
. "$(dirname "$0")/x_session.sh"

# probe_until X,Y COLOUR: until the screenshot shows COLOUR at X,Y.
probe_until() {
    i=0
    until [ -s "$WORK/screen.png" ] && [ "$(/usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" "$1" 2>/dev/null)" = "$2" ]; do
        i=$((i + 1))
        [ $i -gt 100 ] && { echo "at $1: $(/usr/bin/python3 "$HERE/png_probe.py" "$WORK/screen.png" "$1"), wanted $2" >&2; exit 1; }
        sleep 0.1
    done
}

start_app "$DEMO" PM_SCREENSHOT="$WORK/screen.png"
x_window find "Dialog demo"
# The About box lies low on the left of the 640 by 480 screen: its face, where the demo's
# client is dark gray.
probe_until 200,300 c0c0c0
probe_until 500,300 808080
x_window find "Dialog demo"
xdotool mousemove 600 100 key Return
# The file dialog: its directory list is white where the About box was.
probe_until 200,300 ffffff
probe_until 330,110 c0c0c0
xdotool key Escape
wait_exit 0 "Esc did not end the demo"
echo ok
