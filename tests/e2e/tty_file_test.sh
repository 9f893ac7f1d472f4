#!/bin/sh
# Settings files from the keyboard in a terminal: Save As writes the values in their exact
# format; a copy with one value changed, opened, puts that value in force and in the table.
. "$(dirname "$0")/tty_session.sh"

shows_rate() { screen | grep -qE -- "SV_CURSORRATE .* $1 "; }

start_session 80 25
wait_for "SV_SWAPBUTTON"

# File, Save As; Tab twice from the Save button to the entry field.
file_dialog "Save As..." a "Save File"
send Tab Tab
send -l "first"
send Enter
wait_for "Vexolan-FIRST.VXN"
[ -f "$WORKDIR/FIRST.VXN" ] || { echo "no FIRST.VXN in $(ls "$WORKDIR")" >&2; exit 1; }

# 48 lines of decimal values, each ending in CR LF, nothing else; the cursor rate is row 8.
lines=$(tr -d '\r' <"$WORKDIR/FIRST.VXN" | grep -cE '^-?[0-9]+$')
[ "$lines" = 48 ] || { echo "$lines value lines, wanted 48" >&2; exit 1; }
crlf=$(grep -c "$(printf '\r')\$" "$WORKDIR/FIRST.VXN")
[ "$crlf" = 48 ] || { echo "$crlf lines end in CR LF, wanted 48" >&2; exit 1; }
[ "$(tail -c 2 "$WORKDIR/FIRST.VXN" | od -An -tx1 | tr -d ' ')" = 0d0a ] || { echo "no CR LF at the end" >&2; exit 1; }
rate=$(sed -n 8p "$WORKDIR/FIRST.VXN" | tr -d '\r')
expect_line "SV_CURSORRATE .* $rate "

# A copy with a slower cursor, opened from the dialog.
awk 'NR == 8 { printf "250\r\n"; next } { print }' "$WORKDIR/FIRST.VXN" >"$WORKDIR/COPY.VXN"
file_dialog "Open..." o "Open File"
wait_for "COPY.VXN"
send Tab Tab
send -l "copy"
send Enter
wait_for "Vexolan-COPY.VXN"
wait_until 50 "the table does not show the opened value" shows_rate 250

send F3
wait_for "Really want to end program?"
send Enter
wait_exit 0
echo ok
