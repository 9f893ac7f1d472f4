#!/bin/sh
# The command line as a user meets it: --help and --version, refusals with one line and exit
# code 2, --check and --diff on the fixture files, and the built program run directly.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
DATA=${DATA:?folder of the settings fixtures}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
fail() { echo "cmdline: $*" >&2; exit 1; }

# run ARGS...: runs the program; its exit code, stdout and stderr land in RC, OUT and ERR.
run() {
    RC=0
    "$VEXOLAN" "$@" >"$WORK/out" 2>"$WORK/err" || RC=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
}

run --help
[ "$RC" = 0 ] && [ -z "$ERR" ] || fail "--help: exit $RC, stderr '$ERR'"
echo "$OUT" | grep -q '^Usage: vexolan \[FILE\]' || fail "--help: $OUT"
echo "$OUT" | grep -q -- '--check FILE' || fail "--help does not name --check"
long=$(echo "$OUT" | awk 'length($0) > 80')
[ -z "$long" ] || fail "--help has lines over 80 columns: $long"
echo "$OUT" | grep -q 'man vexolan' || fail "--help does not say where the documentation is"
run --version
[ "$RC" = 0 ] && [ "$OUT" = "vexolan 1.0" ] && [ -z "$ERR" ] || fail "--version: exit $RC, '$OUT'"

# Each refusal: exit 2, nothing on stdout, one line on stderr naming the value.
mkdir -p a2345678/b2345678/c2345678/d2345678/e2345678/f2345678/g2345678/h2345678/i2345678
refuse() {
    want=$1
    shift
    run "$@"
    [ "$RC" = 2 ] || fail "$*: exit $RC, wanted 2 ($ERR)"
    [ -z "$OUT" ] || fail "$*: printed '$OUT'"
    [ "$(printf '%s\n' "$ERR" | wc -l)" = 1 ] || fail "$*: stderr has more than one line: $ERR"
    echo "$ERR" | grep -qF -- "$want" || fail "$*: '$ERR' does not name '$want'"
    case $ERR in *"$ESC"* | *"$BEL"*) fail "$*: stderr has a control character: $ERR" ;; esac
}
ESC=$(printf '\033') BEL=$(printf '\007')
refuse "'--frobnicate'" --frobnicate
refuse "'-x'" -x
refuse "'--check'" --check
refuse "'--diff'" --diff "$DATA/CELLS.VXN"
refuse "'b.vxn'" a.vxn b.vxn
refuse "--device 'pixels' (allowed: tty, sdl)" --check "$DATA/CELLS.VXN" --device pixels
refuse "--device goes with --check only" --device tty
refuse "one option too many: '--device'" --check "$DATA/CELLS.VXN" --device tty --device sdl
refuse "'--version'" --help --version
refuse "no such folder" missing/x.vxn
# What the user typed is shown escaped, so that a name cannot steer the terminal.
refuse "unknown option '--x\\x1b[2J'" "--x$ESC[2J"
refuse "--device '\\x1b]0;t\\x07' (allowed" --check "$DATA/CELLS.VXN" --device "$ESC]0;t$BEL"
refuse "'m\\x1b]0;t\\x07\\xff/x.vxn': no such folder" "$(printf 'm\033]0;t\007\377/x.vxn')"
refuse "at most 79 are allowed" a2345678/b2345678/c2345678/d2345678/e2345678/f2345678/g2345678/h2345678/i2345678/x.vxn
# A DOS path of exactly 79 characters is the longest that fits: it is taken, by --check and
# by the window, which applies it and ends quietly after its first frame.
long=a2345678/b2345678/c2345678/d2345678/e2345678/f2345678/g2345678/h234567
mkdir -p "$long"
cp "$DATA/CELLS.VXN" "$long/x.vxn"
run --check "$long/x.vxn" --device tty
dos=$(echo "$OUT" | head -1)
dos=${dos% on tty}
[ "$RC" = 0 ] && [ ${#dos} = 79 ] || fail "--check of a 79-character DOS path: exit $RC, '$dos' $ERR"
RC=0
PM_DISPLAY=headless PM_BENCH_FIRST_FRAME=1 "$VEXOLAN" "$long/x.vxn" >"$WORK/out" 2>"$WORK/err" || RC=$?
[ "$RC" = 0 ] && [ ! -s "$WORK/err" ] || fail "a 79-character DOS path: exit $RC, $(cat "$WORK/err")"
for setting in PM_DISPLAY=x11 PM_SCREEN=640 PM_SCREEN=640x480x PM_FONT=/no/such.ttf PM_DRIVES=C:/x \
    PM_DRIVES=C=/no/such/folder PM_DRIVES=C=/dev/null; do
    name=${setting%%=*} value=${setting#*=}
    RC=0
    env "$setting" "$VEXOLAN" >"$WORK/out" 2>"$WORK/err" || RC=$?
    [ "$RC" = 2 ] || fail "$setting: exit $RC"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$setting: $(cat "$WORK/err")"
    grep -q "^vexolan: $name .*'$value'" "$WORK/err" || fail "$setting: $(cat "$WORK/err")"
    grep -qF "allowed" "$WORK/err" || fail "$setting does not say what is allowed"
done
RC=0
PM_SCREEN="$ESC[2J" "$VEXOLAN" >"$WORK/out" 2>"$WORK/err" || RC=$?
[ "$RC" = 2 ] && grep -qF "PM_SCREEN '\\x1b[2J'" "$WORK/err" || fail "PM_SCREEN with an escape: $(cat "$WORK/err")"

# The headless device chosen by hand ends at once, saying in one line what it is for; asked
# to end after its first frame, as the tests ask it, it ends quietly with 0.
RC=0
PM_DISPLAY=headless "$VEXOLAN" >"$WORK/out" 2>"$WORK/err" || RC=$?
[ "$RC" != 0 ] || fail "PM_DISPLAY=headless by hand: exit 0"
[ "$(wc -l <"$WORK/err")" = 1 ] && grep -qF "device for tests and screenshots" "$WORK/err" ||
    fail "PM_DISPLAY=headless by hand: $(cat "$WORK/err")"
RC=0
PM_DISPLAY=headless PM_BENCH_FIRST_FRAME=1 "$VEXOLAN" >"$WORK/out" 2>"$WORK/err" || RC=$?
[ "$RC" = 0 ] && [ ! -s "$WORK/err" ] || fail "PM_DISPLAY=headless for a first frame: exit $RC, $(cat "$WORK/err")"

# --check: a file outside the drive is on D:; exit 0 without a problem, 1 with.
run --check "$DATA/CELLS.VXN" --device tty
[ "$RC" = 0 ] || fail "--check CELLS.VXN on tty: exit $RC: $OUT"
echo "$OUT" | head -1 | grep -qx 'D:\\CELLS.VXN on tty' || fail "--check header: $OUT"
echo "$OUT" | grep -qx 'line 3: SV_CXDBLCLK 1: never applied when a file is opened' || fail "--check: $OUT"
echo "$OUT" | grep -qx 'line 18: SV_CXSCREEN 80: read-only' || fail "--check: $OUT"
run --device sdl --check "$DATA/CELLS.VXN"
[ "$RC" = 1 ] || fail "--check CELLS.VXN on sdl: exit $RC"
echo "$OUT" | grep -qx 'line 20: SV_CXVSCROLL 1: out of range on sdl (8 to 48)' || fail "--check sdl: $OUT"
run --check "$DATA/FAULTS.VXN" --device tty
[ "$RC" = 1 ] || fail "--check FAULTS.VXN: exit $RC"
echo "$OUT" | grep -qx "line 5: SV_CXSIZEBORDER '12abc': not a number (read as 12)" || fail "--check FAULTS: $OUT"
# A huge file is read no further than a settings file can reach, and told as too long.
truncate -s 1G "$WORK/big.vxn"
run --check "$WORK/big.vxn" --device tty
[ "$RC" = 1 ] && echo "$OUT" | tail -1 | grep -qx 'line 1: the file goes on past 1024 characters, the rest is not read' ||
    fail "--check of a 1 GB file: exit $RC: $(echo "$OUT" | tail -1)"
run --diff "$DATA/CELLS.VXN" "$WORK/big.vxn"
[ "$RC" = 1 ] && echo "$ERR" | grep -qx 'vexolan: C:\\BIG.VXN: line 1: the file goes on past 1024 characters, the rest is not read' ||
    fail "--diff with a 1 GB file: exit $RC: $ERR"
run --check "$WORK/none.vxn"
[ "$RC" = 2 ] && [ "$ERR" = "vexolan: '$WORK/none.vxn' (C:\\NONE.VXN) cannot be opened: No such file or directory" ] ||
    fail "--check of a missing file: $RC $ERR"

# --diff: 0 when equal, 1 with the differing values, 2 on a file it cannot read.
run --diff "$DATA/CELLS.VXN" "$DATA/SAME.VXN"
[ "$RC" = 0 ] && [ -z "$OUT" ] || fail "--diff of equal files: exit $RC: $OUT"
run --diff "$DATA/CELLS.VXN" "$DATA/FAULTS.VXN"
[ "$RC" = 1 ] || fail "--diff of different files: exit $RC"
echo "$OUT" | grep -qx 'SV_CXVSCROLL: 1 -> 9' || fail "--diff: $OUT"
run --diff "$DATA/CELLS.VXN" none.vxn
[ "$RC" = 2 ] || fail "--diff with a missing file: exit $RC"
echo ok
