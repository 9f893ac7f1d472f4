#!/bin/sh
# Start-up of the program in a window against the floor (a minimal SDL2 program that opens a
# window and presents once), side by side: instructions to the first presented frame (callgrind,
# repeatable), wall time to the first frame (median of several runs) and peak memory.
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

cd "$WORK"
fi=$(instructions "$FLOOR"); pi=$(instructions "$VEXOLAN")
ci=$(LC_ALL=C instructions "$FLOOR")
ft=$(median_ms "$FLOOR"); pt=$(median_ms "$VEXOLAN")
fm=$(peak_kib "$FLOOR"); pm=$(peak_kib "$VEXOLAN")
printf '%-22s %16s %14s %14s\n' "to the first frame" "instructions" "time (ms)" "peak (MiB)"
printf '%-22s %16s %14s %14.1f\n' "floor (SDL2 alone)" "$fi" "$ft" "$(echo "$fm / 1024" | bc -l)"
printf '%-22s %16s\n' "floor with LC_ALL=C" "$ci"
printf '%-22s %16s %14s %14.1f\n' "vexolan" "$pi" "$pt" "$(echo "$pm / 1024" | bc -l)"
printf '%-22s %16.2f %14.2f %14.1f\n' "ratio / difference" "$(echo "$pi / $fi" | bc -l)" "$(echo "$pt / $ft" | bc -l)" \
    "$(echo "($pm - $fm) / 1024" | bc -l)"
