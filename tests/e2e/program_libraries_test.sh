#!/bin/sh
# The program itself needs the C library alone: every library the window device loads later
# looks each of its symbols up through the program's own libraries first, so one more there
# (libm for a rounding, say) costs the window's start about 137,000 instructions.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
needed=$(readelf -d "$VEXOLAN" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
case "$needed" in
"ld-linux-x86-64.so.2 libc.so.6 " | "libc.so.6 ") echo ok ;;
*) echo "the program needs more than the C library: $needed" >&2; exit 1 ;;
esac
