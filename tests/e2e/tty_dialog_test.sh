#!/bin/sh
# The program's two dialog templates in a terminal, shown by the dialog demo: the About box
# closes with Enter on its button, the file dialog goes from Open to Esc=Cancel and the entry
# field with Tab and closes with Esc; then the demo ends.
VEXOLAN=${DIALOG_DEMO:?path of the dialog demo}
. "$(dirname "$0")/tty_session.sh"

start_session 80 25
wait_for "Shows and sets system values"
wait_for "OK"
send Enter
wait_gone "Shows and sets system values"

wait_for "Use the Mouse to choose file, or type filename."
expect_line "Current Directory: +C:.DATA"
expect_line "Directories +Files"
expect_line "►     Open     ◄ +\[  Esc=Cancel  \]"
send Tab
wait_for "►  Esc=Cancel  ◄"
expect_line "\[     Open     \]"
send Tab
wait_for "►     Open     ◄"
send Escape
wait_gone "Use the Mouse to choose file"
wait_exit 0
echo ok
