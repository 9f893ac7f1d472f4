#!/bin/sh
# Start-up of the program in a window against its floor, side by side: a minimal SDL2 program
# that opens one and presents once. Instructions to the first presented frame (callgrind,
# repeatable), wall time to it (median of several runs), peak memory and the shared objects
# the process starts; and the instructions of the first start, before the font's glyphs are
# kept. The floor exits right after its present; the program's count stops at the end of its
# first present too, and its whole run, the session's end and teardown included, is shown
# beside. The terminal's start-up is measured by tty_first_frame.py.
#   tests/e2e/with_xvfb.sh first_frame.sh VEXOLAN SDL_FLOOR [RUNS]
set -eu
: "${DISPLAY:?an X server; run under tests/e2e/with_xvfb.sh}"
VEXOLAN=$(realpath "$1")
FLOOR=$(realpath "$2")
RUNS=${3:-11}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export PM_DISPLAY=sdl PM_BENCH_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy
# A session bus that is not there costs a failed launch in both programs alike.
export DBUS_SESSION_BUS_ADDRESS=disabled:

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$WORK/cg.out" "$@" >/dev/null 2>"$WORK/cg.log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$WORK/cg.log"
}

# The program's instructions to the end of its first present, as the floor's are to its exit
# right after its own; then those of the whole run, the session's end and teardown included.
program_instructions() {
    rm -f "$WORK"/cg.out*
    valgrind --tool=callgrind --dump-after='vx::HookedPresenter::present*' --callgrind-out-file="$WORK/cg.out" \
        "$@" >/dev/null 2>"$WORK/cg.log"
    echo "$(sed -n 's/^totals: //p' "$WORK/cg.out.1") $(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$WORK/cg.log")"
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

cd "$WORK"
# The glyphs of the system font are kept between sessions (see glyph_cache.h): every start but
# the first after a font or FreeType change finds them. The first start is measured with a
# cache of this run's own that is empty, and fills it; the rest find it filled.
export XDG_CACHE_HOME="$WORK/cache"
set -- $(program_instructions "$VEXOLAN"); first=$1; first_whole=$2
fi=$(instructions "$FLOOR")
set -- $(program_instructions "$VEXOLAN"); pi=$1; pi_whole=$2
# The program starts SDL's video in the C locale (see sdl_compose_locale.h); so does this floor.
ci=$(LC_ALL=C instructions "$FLOOR")
ft=$(median_ms "$FLOOR"); pt=$(median_ms "$VEXOLAN")
fm=$(peak_kib "$FLOOR"); pm=$(peak_kib "$VEXOLAN")
fl=$(libraries "$FLOOR"); pl=$(libraries "$VEXOLAN")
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
printf '%-26s %14s\n' "vexolan, first start" "$first"
printf '%-26s %14.2f\n' "  first start / floor C" "$(echo "$first / $ci" | bc -l)"
printf '%-26s %14s %14s\n' "with the session's end" "$pi_whole" "$first_whole"
printf '%-26s %14.2f %14.2f\n' "  / floor C" "$(echo "$pi_whole / $ci" | bc -l)" "$(echo "$first_whole / $ci" | bc -l)"
