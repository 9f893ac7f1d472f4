#!/bin/sh
# Runs every benchmark and start-up measurement of bench/ on a built tree and writes their
# figures, with the machine they were measured on, to docs/performance.md.
#   bench/report.sh [BUILD_DIR [OUTPUT]]     (defaults: build, docs/performance.md)
# Needs valgrind, Xvfb and less (tools/install-deps.sh --test) and the targets vexolan,
# sdl_floor, tty_floor, scroll_bench, controls_bench and file_dialog_bench.
set -eu
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-build}" && pwd)
OUTPUT=${2:-$SOURCE/docs/performance.md}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
ESC=$(printf '\033')

for program in vexolan bench/sdl_floor/sdl_floor bench/tty_floor/tty_floor bench/scroll_bench \
    bench/controls_bench bench/file_dialog_bench; do
    [ -x "$BUILD/$program" ] || { echo "report.sh: $BUILD/$program is not built" >&2; exit 1; }
done

echo "graphical start-up" >&2
"$SOURCE/tests/e2e/with_xvfb.sh" "$SOURCE/bench/first_frame.sh" "$BUILD/vexolan" \
    "$BUILD/bench/sdl_floor/sdl_floor" >"$WORK/sdl"
echo "window steps" >&2
"$SOURCE/tests/e2e/with_xvfb.sh" "$SOURCE/bench/window_steps.py" "$BUILD/vexolan" 200 >"$WORK/window"
echo "terminal start-up" >&2
python3 "$SOURCE/bench/tty_first_frame.py" "$BUILD/vexolan" "$BUILD/bench/tty_floor/tty_floor" >"$WORK/tty"
# The summaries carry the figures; the library's own timing runs are left out with a filter
# that matches none of them, except for the fill, whose summary is made from them.
for bench in scroll_bench controls_bench file_dialog_bench; do
    echo "$bench" >&2
    filter='^$'
    [ "$bench" = file_dialog_bench ] && filter=.
    "$BUILD/bench/$bench" --benchmark_filter="$filter" --benchmark_min_time=0.5 --benchmark_color=false \
        2>/dev/null | sed "s/$ESC\[[0-9;]*m//g" | sed '/^$/N;/^\n$/D' >"$WORK/$bench"
done

# The web page, where the build made it (emscripten) and Chromium is there to run it.
if [ -f "$BUILD/web-build/web/index.html" ] && command -v chromium >/dev/null; then
    echo "web page" >&2
    /usr/bin/python3 "$SOURCE/bench/web_figures.py" "$BUILD/web-build/web" >"$WORK/web"
fi

# field FILE PATTERN N: the Nth blank-separated word of the first line matching PATTERN.
field() { grep -m 1 -- "$2" "$1" | awk -v n="$3" '{print $n}'; }
# after FILE PATTERN: the last word of the first line matching PATTERN.
last() { grep -m 1 -- "$2" "$1" | awk '{print $NF}'; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
{
    echo "# Performance"
    echo
    echo "Made by \`bench/report.sh BUILD_DIR\` from a Release build; run it again to remake this file"
    echo "whenever a figure changes. Instruction counts come from callgrind and repeat exactly from"
    echo "run to run; times are medians and move with the load of the machine."
    echo
    echo "Measured on: $cpu, $(nproc) cores, Linux $(uname -r), $(date -u '+%Y-%m-%d %H:%M UTC')."
    echo
    echo "## Against the floors"
    echo
    echo "| figure | floor | ratio |"
    echo "| --- | --- | --- |"
    echo "| window start to first frame, instructions | SDL2 window alone | $(field "$WORK/sdl" '^ *ratio / difference' 4) |"
    echo "| window start to first frame, instructions | SDL2 window alone, LC_ALL=C | $(last "$WORK/sdl" 'vexolan / that floor') |"
    echo "| window first start (no glyphs kept yet), instructions | SDL2 window alone, LC_ALL=C | $(last "$WORK/sdl" 'first start / floor C') |"
    echo "| window start to first frame, time | SDL2 window alone | $(field "$WORK/sdl" '^ *ratio / difference' 5) |"
    echo "| terminal start to first frame, instructions | curses table | $(field "$WORK/tty" '^ratio' 2) |"
    echo "| terminal start to first frame, instructions from main on | curses table | $(field "$WORK/tty" '^ratio' 3) |"
    echo "| terminal start to first frame, time | curses table | $(field "$WORK/tty" '^ratio' 4) |"
    echo "| terminal start to first frame, bytes | curses table | $(field "$WORK/tty" '^ratio' 5) |"
    echo "| terminal start to first frame, peak memory (MiB more) | curses table | $(field "$WORK/tty" '^ratio' 6) |"
    for type in xterm-256color tmux-256color; do
        echo "| terminal line step on $type, bytes, mean of 200 | \`less\` line step, mean of 200 | $(last "$WORK/scroll_bench" "less line step, $type") |"
    done
    for type in xterm-256color tmux-256color; do
        echo "| terminal line step on $type, instructions from key to bytes, mean of 200 | page step, mean of 200 | $(field "$WORK/scroll_bench" "line step / page step, $type" 7) |"
    done
    echo "| cells line step / full repaint, instructions | full repaint | $(field "$WORK/scroll_bench" '^cells *line step /' 7) |"
    echo "| pixels line step / full repaint, instructions | full repaint | $(field "$WORK/scroll_bench" '^pixels *line step /' 7) |"
    echo "| window line step / full repaint, instructions from key to window, mean of 200 | full repaint | $(last "$WORK/window" 'line step / full repaint') |"
    echo "| file dialog fill, 11,000 names / 1,100 | linear growth: 10 | $(sed -n 's/.*names: \([0-9.]*\).*/\1/p' "$WORK/file_dialog_bench") |"
    echo "| list box sorted fill, 11,000 items / 1,100 | n log n: about 13 | $(sed -n 's/.*ratio \([0-9.]*\).*/\1/p' "$WORK/controls_bench") |"
    echo
    echo "## Start to first frame in a window"
    echo
    echo "\`tests/e2e/with_xvfb.sh bench/first_frame.sh vexolan sdl_floor\`: the program and a bare SDL2"
    echo "window, each ended at its first presented frame, on an Xvfb server. The program's starts are"
    echo "measured with the glyphs of its font kept from an earlier start, as every start but the first"
    echo "finds them; the first start is shown apart. The floor exits right after its present, and the"
    echo "program's count stops at the end of its first present too; its whole run, the session's end"
    echo "and the teardown included, is shown on the last lines."
    echo
    echo '```'
    cat "$WORK/sdl"
    echo '```'
    echo
    echo "## Start to first frame in a terminal"
    echo
    echo "\`bench/tty_first_frame.py vexolan tty_floor\`: the program and a curses program that draws a"
    echo "bordered table of 48 rows, each in an 80x25 pseudo-terminal, ended at its first frame. The"
    echo "instructions before main are the dynamic loader's, binding the libraries each one links."
    echo
    echo '```'
    cat "$WORK/tty"
    echo '```'
    echo
    echo "The floor, \`bench/tty_floor/tty_floor.cpp\`:"
    echo
    echo '```cpp'
    cat "$SOURCE/bench/tty_floor/tty_floor.cpp"
    echo '```'
    echo
    echo "## Scrolling the table"
    echo
    echo "\`scroll_bench\`: queries, rows, allocations and instructions per step, and the bytes a"
    echo "terminal receives, beside \`less\`. Each terminal figure is measured on the terminal description"
    echo "it names (TERM), in an 80x25 pseudo-terminal. A line step figure is the mean of 200 steps:"
    echo "Down to the end of the table, then Up to its start, and again (bench/line_sweep.h), so that the"
    echo "scroll bar's thumb moves as often as it does for a reader; sd is their standard deviation,"
    echo "and the range follows it. The \`less\` floor pages a file of 200 lines of 77 characters, as"
    echo "wide as the table's rows, 100 steps forward (j) and 100 back (k), counting what it writes"
    echo "per key (bench/tty_bytes.cpp, \`measureLessLines\`)."
    echo
    echo '```'
    cat "$WORK/scroll_bench"
    echo '```'
    echo
    echo "## Scrolling the table in a window"
    echo
    echo "\`tests/e2e/with_xvfb.sh bench/window_steps.py vexolan 200\`: the program in a window on Xvfb at"
    echo "scale 1, under callgrind, each key sent alone and the counts dumped once the window shows the"
    echo "step: everything from the X server's key to the picture SDL hands it, SDL and the X libraries"
    echo "included. Line steps go Down to the end of the table and Up again; a full repaint turns the"
    echo "table white or dark grey. The pixels come from a run of their own without callgrind: those"
    echo "handed to SDL to show (the damage) and those copied into the window surface first, which at"
    echo "scale 1 is where the screen is drawn. A session before the steps shows the whole table and"
    echo "ends, so that the font's glyphs are kept as for anyone who has used the program before, and the"
    echo "steps' session takes one key that changes nothing first, for the keyboard map the X library"
    echo "reads again at the server's first faked key."
    echo
    echo '```'
    cat "$WORK/window"
    echo '```'
    echo
    echo "## The file dialog's fill"
    echo
    echo "\`file_dialog_bench\`: the dialog's lists filled from a folder of 11,000 names and from one of 1,100."
    echo
    echo '```'
    cat "$WORK/file_dialog_bench"
    echo '```'
    echo
    echo "## The controls"
    echo
    echo "\`controls_bench\`: allocations per key and paint, and sorted fills as they grow."
    echo
    echo '```'
    cat "$WORK/controls_bench"
    echo '```'
    if [ -s "$WORK/web" ]; then
        echo
        echo "## The web page"
        echo
        echo "\`bench/web_figures.py build/web-build/web\`: the page's files; in headless Chromium on a local"
        echo "server, the time from navigation to the first frame of a 640x480 screen (the browser's cache"
        echo "off), the browser's task time for each key of 40 line steps and of 40 full repaints (the"
        echo "background changed), and its task time while the page is left alone for 10 s. The raster"
        echo "screen records no moves, so a line step puts the table's whole client on the canvas, as a"
        echo "repaint does: the two cost about the same there."
        echo
        echo '```'
        cat "$WORK/web"
        echo '```'
    fi
} >"$OUTPUT.part"
mv "$OUTPUT.part" "$OUTPUT"
echo "wrote $OUTPUT" >&2
