#!/bin/sh
# A settings file named on the command line, in a terminal: it is open when the window shows,
# Shift+F3 saves it again and the saved file checks clean there; a file that cannot be opened
# is told with its DOS path, on the drive its folder gets.
. "$(dirname "$0")/tty_session.sh"
DATA=${DATA:?folder of the settings fixtures}

# Line feeds alone, which loading takes and --check reports; saving writes CR LF.
sed '2s/^500/900/' "$DATA/CELLS.VXN" | tr -d '\r' >"$WORKDIR/start.vxn"
if "$VEXOLAN" --check "$WORKDIR/start.vxn" --device tty >/dev/null; then
    echo "--check misses the line ends" >&2
    exit 1
fi
start_session 80 25 start.vxn
wait_for "Vexolan-START.VXN"
expect_line "SV_DBLCLKTIME +Mouse double click time in msec +900 "
send S-F3
wait_until 50 "Shift+F3 did not save" grep -q "$(printf '\r')" "$WORKDIR/start.vxn"
send C-c
wait_for "Really want to end program?"
send Enter
wait_exit 0
tm kill-server 2>/dev/null || true
"$VEXOLAN" --check "$WORKDIR/start.vxn" --device tty >/dev/null || { echo "the saved file does not check clean" >&2; exit 1; }
"$VEXOLAN" --diff "$DATA/CELLS.VXN" "$WORKDIR/start.vxn" | grep -qx "SV_DBLCLKTIME: 500 -> 900" || {
    echo "the saved file lost the opened value" >&2
    exit 1
}

OTHER=$(mktemp -d)
start_session 80 25 "$OTHER/nofile.vxn"
wait_for "File - D:\\NOFILE.VXN not opened"
send Enter
wait_gone "not opened"
wait_for "Vexolan-[untitled]"
send C-c
wait_for "Really want to end program?"
send Enter
wait_exit 0
rm -rf "$OTHER"
echo ok
