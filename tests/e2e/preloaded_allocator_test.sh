#!/bin/sh
# A window session with an allocator preloaded ahead of the C library's: the window device's
# libraries must reach the same allocator as the C library's own calls, or memory one gives is
# freed by the other and the process aborts on its way to the first frame.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
ALLOCATOR=${ALLOCATOR:?path of the preloaded allocator}
: "${DISPLAY:?an X server; run under with_xvfb.sh}"
export PM_DISPLAY=sdl PM_BENCH_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy
status=0
LD_PRELOAD="$ALLOCATOR" "$VEXOLAN" >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the session with a preloaded allocator ended with $status" >&2; exit 1; }
echo ok
