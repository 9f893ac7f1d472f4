#!/bin/sh
# Start-up of the program against its floors, side by side: in a window against a minimal SDL2
# program that opens one and presents once, and in an 80x25 pseudo-terminal against a plain
# ncurses program that draws a bordered 48-row table. Instructions to the first presented
# frame (callgrind, repeatable), wall time to it (median of several runs), peak memory and the
# shared objects the process starts.
#   tests/e2e/with_xvfb.sh first_frame.sh VEXOLAN SDL_FLOOR TTY_FLOOR [RUNS]
set -eu
: "${DISPLAY:?an X server; run under tests/e2e/with_xvfb.sh}"
VEXOLAN=$(realpath "$1")
FLOOR=$(realpath "$2")
TTY_FLOOR=$(realpath "$3")
RUNS=${4:-11}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export PM_DISPLAY=sdl PM_BENCH_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy
# A session bus that is not there costs a failed launch in both programs alike.
export DBUS_SESSION_BUS_ADDRESS=disabled:

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$WORK/cg.out" "$@" >/dev/null 2>"$WORK/cg.log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$WORK/cg.log"
}

median_ms() {
    n=0
    : >"$WORK/times"
    while [ $n -lt "$RUNS" ]; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        echo $(((end - start) / 1000)) >>"$WORK/times"
        n=$((n + 1))
    done
    sort -n "$WORK/times" | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

peak_kib() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}

# The shared objects the dynamic loader starts, the program's own included.
libraries() {
    LD_DEBUG=files "$@" 2>&1 >/dev/null | grep -c 'calling init:' || true
}

# in_pty COMMAND...: COMMAND in an 80x25 pseudo-terminal, on the terminal device.
in_pty() {
    script -qec "stty rows 25 cols 80; exec env PM_DISPLAY=tty TERM=xterm-256color $*" /dev/null \
        </dev/null >/dev/null 2>&1
}

tty_instructions() {
    in_pty valgrind --tool=callgrind --callgrind-out-file="$WORK/cgt.out" --log-file="$WORK/cgt.log" "$@"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$WORK/cgt.log"
}

tty_median_ms() {
    n=0
    : >"$WORK/times"
    while [ $n -lt "$RUNS" ]; do
        start=$(date +%s%N)
        in_pty "$@"
        end=$(date +%s%N)
        echo $(((end - start) / 1000)) >>"$WORK/times"
        n=$((n + 1))
    done
    sort -n "$WORK/times" | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

tty_peak_kib() {
    in_pty /usr/bin/time -o "$WORK/peak" -f %M "$@"
    tail -n 1 "$WORK/peak"
}

tty_libraries() {
    in_pty sh -c "'LD_DEBUG=files LD_DEBUG_OUTPUT=$WORK/ld exec $1'"
    cat "$WORK"/ld.* | grep -c 'calling init:' || true
    rm -f "$WORK"/ld.*
}

cd "$WORK"
fi=$(instructions "$FLOOR"); pi=$(instructions "$VEXOLAN")
# The program starts SDL's video in the C locale (see sdl_compose_locale.h); so does this floor.
ci=$(LC_ALL=C instructions "$FLOOR")
ft=$(median_ms "$FLOOR"); pt=$(median_ms "$VEXOLAN")
fm=$(peak_kib "$FLOOR"); pm=$(peak_kib "$VEXOLAN")
fl=$(libraries "$FLOOR"); pl=$(libraries "$VEXOLAN")
ti=$(tty_instructions "$TTY_FLOOR"); qi=$(tty_instructions "$VEXOLAN")
tt=$(tty_median_ms "$TTY_FLOOR"); qt=$(tty_median_ms "$VEXOLAN")
tm=$(tty_peak_kib "$TTY_FLOOR"); qm=$(tty_peak_kib "$VEXOLAN")
tl=$(tty_libraries "$TTY_FLOOR"); ql=$(tty_libraries "$VEXOLAN")
row() { printf '%-26s %14s %11s %11.1f %10s\n' "$1" "$2" "$3" "$(echo "$4 / 1024" | bc -l)" "$5"; }
ratio() {
    printf '%-26s %14.2f %11.2f %11.1f %10s\n' "$1" "$(echo "$2 / $3" | bc -l)" "$(echo "$4 / $5" | bc -l)" \
        "$(echo "($6 - $7) / 1024" | bc -l)" "$(($8 - $9))"
}
printf '%-26s %14s %11s %11s %10s\n' "to the first frame" "instructions" "time (ms)" "peak (MiB)" "libraries"
row "window floor (SDL2 alone)" "$fi" "$ft" "$fm" "$fl"
row "vexolan in a window" "$pi" "$pt" "$pm" "$pl"
ratio "  ratio / difference" "$pi" "$fi" "$pt" "$ft" "$pm" "$fm" "$pl" "$fl"
printf '%-26s %14s\n' "window floor, LC_ALL=C" "$ci"
printf '%-26s %14.2f\n' "  vexolan / that floor" "$(echo "$pi / $ci" | bc -l)"
row "terminal floor (ncurses)" "$ti" "$tt" "$tm" "$tl"
row "vexolan in a terminal" "$qi" "$qt" "$qm" "$ql"
ratio "  ratio / difference" "$qi" "$ti" "$qt" "$tt" "$qm" "$tm" "$ql" "$tl"
