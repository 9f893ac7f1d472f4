#!/bin/sh
# Scrolling the table in a terminal with the keys: five Downs put row 5 in the top band,
# a page moves by the rows that fit, Home and End leave the table where it is.
. "$(dirname "$0")/tty_session.sh"

# The name in the client's top band (screen line 4, under the title and the menu bar).
top_name() { screen | sed -n 4p | grep -o 'SV_[A-Z]*' | head -n 1; }

top_is() { [ "$(top_name)" = "$1" ]; }
wait_top() { wait_until 50 "top band does not show $1" top_is "$1"; }

start_session 80 25
wait_for "SV_SWAPBUTTON"
wait_top SV_SWAPBUTTON

for i in 1 2 3 4 5; do send Down; done
wait_top SV_CYSIZEBORDER
expect_line "SV_CYSIZEBORDER +Sizing border height +1 "

# Twenty whole rows fit, so a page is twenty rows: row 25.
send PageDown
wait_top SV_DLGFRAME
send Home
send End
send Up
wait_top SV_CYBORDER
expect_line "SV_TRACKRECTLEVEL +Tracking rectangle display count"

send C-c
wait_for "Really want to end program?"
send Enter
wait_exit 0
echo ok
