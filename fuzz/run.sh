#!/bin/sh
# Builds the libFuzzer targets with clang under ASan and UBSan and runs them one after the
# other, each for SECONDS, on a corpus kept in WORK; prints executions and what was found.
#   fuzz/run.sh [SECONDS [WORK]]     (defaults: 600, build-fuzz/runs)
set -eu
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-600}
BUILD=$SOURCE/build-fuzz
WORK=${2:-$BUILD/runs}
CC=clang CXX=clang++ cmake -S "$SOURCE" -B "$BUILD" -DVX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target load_values_fuzz file_dialog_fuzz >/dev/null
status=0
for target in load_values_fuzz file_dialog_fuzz; do
    mkdir -p "$WORK/$target/corpus" "$WORK/$target/found"
    log=$WORK/$target/log
    "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
        -artifact_prefix="$WORK/$target/found/" "$WORK/$target/corpus" >"$log" 2>&1 || status=1
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    found=$(find "$WORK/$target/found" -type f | wc -l)
    echo "$target: ${runs:-no} executions in $SECONDS_EACH s, $found found (log: $log)"
done
exit "$status"
