#!/bin/sh
# The table in a terminal: title, rows with their values, and the confirmed quit.
. "$(dirname "$0")/tty_session.sh"

for size in "80 25" "132 43"; do
    set -- $size
    start_session "$1" "$2"
    wait_for "Vexolan-[untitled]"
    wait_for "SV_SWAPBUTTON"
    expect_line "SV_DBLCLKTIME +Mouse double click time in msec +500 "
    expect_line "SV_CXSCREEN +Screen width in pixles +$1 "
    expect_line "SV_CYSCREEN +Screen height in pixels +$2 "

    # A close request asks; Cancel leaves everything as it was.
    send C-c
    wait_for "Really want to end program?"
    expect_line "OK .*Cancel"
    send Escape
    wait_gone "Really want to end program?"
    wait_for "SV_SWAPBUTTON"

    # The second time, OK ends the program with exit code 0.
    send C-c
    wait_for "Really want to end program?"
    send Enter
    wait_exit 0
    tm kill-server 2>/dev/null || true
done

# SIGTERM asks as a close request does; a second one, while it asks or after a Cancel, ends
# the program by the signal, the terminal back on its normal screen.
program_pid() { pgrep -P "$(tm display -p -t "$SESSION" '#{pane_pid}')"; }
for answer in none Escape; do
    start_session 80 25
    wait_for "SV_SWAPBUTTON"
    pid=$(program_pid)
    kill -TERM "$pid"
    wait_for "Really want to end program?"
    if [ "$answer" != none ]; then
        send "$answer"
        wait_gone "Really want to end program?"
    fi
    kill -TERM "$pid"
    wait_exit 143
    [ "$(tm display -p -t "$SESSION" '#{alternate_on}')" = 0 ] || { echo "alternate screen left on" >&2; exit 1; }
    tm kill-server 2>/dev/null || true
done
echo ok
