#!/bin/sh
# first_build_test.sh SOURCE HIDE...: the README's first command (its configure and build) in a
# fresh copy of the source, with the pkg-config packages HIDE... out of reach, as on a machine
# that lacks them. GoogleTest stays installed: a build for running must not look at it. Hiding
# the window's packages leaves the window device out, said in one line; the program and the
# terminal module are built either way, and the program starts.
set -eu
SOURCE=${1:?source folder}
shift
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "first build: $*" >&2; exit 1; }

# The source as it is now, tracked files and new ones, without build folders.
mkdir "$WORK/src"
if git -C "$SOURCE" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$SOURCE" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar cf - 2>/dev/null) |
        tar xf - -C "$WORK/src"
else
    (cd "$SOURCE" && tar cf - --exclude='./build*' .) | tar xf - -C "$WORK/src"
fi

# Every package pkg-config knows, but the hidden ones.
mkdir "$WORK/pc"
hidden=" $* "
for dir in $(pkg-config --variable pc_path pkg-config | tr ':' ' '); do
    for pc in "$dir"/*.pc; do
        [ -e "$pc" ] || continue
        name=$(basename "$pc" .pc)
        case "$hidden" in *" $name "*) continue ;; esac
        [ -e "$WORK/pc/$name.pc" ] || ln -s "$pc" "$WORK/pc/$name.pc"
    done
done
export PKG_CONFIG_LIBDIR="$WORK/pc"
for name in "$@"; do
    ! pkg-config --exists "$name" || fail "$name is still found"
done

# The README's command, from the configure to the build.
command=$(sed -n '/^## Start it/,/^## /p' "$SOURCE/README.md" | grep '^\./tools/install-deps.sh && cmake' | head -n 1)
[ -n "$command" ] || fail "no first command in the README"
build=$(echo "$command" | sed -e 's/^\.\/tools\/install-deps\.sh && //' -e 's/ && \.\/build\/vexolan$//' -e 's/ -j$/ -j2/')
case "$build" in "cmake -S . -B build "*" && cmake --build build -j2") ;; *) fail "unexpected first command: $command" ;; esac
cd "$WORK/src"
sh -c "$build" >"$WORK/log" 2>&1 || { tail -n 30 "$WORK/log" >&2; fail "the first command failed"; }

[ -x build/vexolan ] || fail "no program"
[ -f build/vexolan-terminal.so ] || fail "no terminal module"
! ls build/tests build/bench >/dev/null 2>&1 || fail "tests or benchmarks were built"
window=$(grep -c 'window device' "$WORK/log" || true)
case " $* " in
    *" sdl2 "*)
        [ "$window" = 1 ] || fail "the window device's absence is said in $window lines"
        [ ! -e build/vexolan-graphics.so ] || fail "a graphical module without its packages" ;;
    *)
        [ "$window" = 0 ] || fail "the window device is said missing: $(grep 'window device' "$WORK/log")"
        [ -f build/vexolan-graphics.so ] || fail "no graphical module" ;;
esac
grep -i 'warning' "$WORK/log" && fail "the build warns"
env XDG_CACHE_HOME="$WORK/cache" PM_DISPLAY=headless-cells PM_BENCH_FIRST_FRAME=1 build/vexolan ||
    fail "the program does not start"
echo ok
