#!/bin/sh
# cmake --install into a fresh prefix: the program, its two device modules, desktop entry,
# icons, MIME package, man page and documentation, and the installed program started from
# another folder.
set -eu
BUILD=${1:?build folder}
PREFIX=$(mktemp -d)
ELSEWHERE=$(mktemp -d)
trap 'rm -rf "$PREFIX" "$ELSEWHERE"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

for f in bin/vexolan share/applications/vexolan.desktop share/mime/packages/vexolan.xml \
         share/man/man1/vexolan.1 share/doc/vexolan/README.md share/doc/vexolan/docs/system-values.md; do
    [ -s "$PREFIX/$f" ] || fail "missing $f"
done
[ -x "$PREFIX/bin/vexolan" ] || fail "bin/vexolan is not executable"

# Every hicolor size, a PNG of exactly that size with an alpha channel.
for size in 16 32 48 64 128 256; do
    png="$PREFIX/share/icons/hicolor/${size}x${size}/apps/vexolan.png"
    [ -s "$png" ] || fail "missing icon $size"
    file "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$png")"
done

desktop="$PREFIX/share/applications/vexolan.desktop"
grep -qx 'Exec=vexolan %f' "$desktop" || fail "Exec does not take a file"
grep -qx 'Categories=Settings;' "$desktop" || fail "not in the settings category"
grep -qx 'MimeType=application/x-vexolan-settings;' "$desktop" || fail "no MimeType"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
fi
mime="$PREFIX/share/mime/packages/vexolan.xml"
for glob in '*.vxn' '*.VXN'; do
    grep -qF "pattern=\"$glob\"" "$mime" || fail "no glob $glob"
done
grep -qF 'type="application/x-vexolan-settings"' "$mime" || fail "MIME type differs from the desktop entry's"
if command -v xmllint >/dev/null; then xmllint --noout "$mime" || fail "MIME package is no XML"; fi
if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$PREFIX/share/man/man1/vexolan.1" 2>/dev/null | grep -q -- '--check' || fail "man page lacks --check"
fi

# From any folder, with nothing of the build tree in reach.
cd "$ELSEWHERE"
out=$("$PREFIX/bin/vexolan" --version) || fail "--version failed"
[ "$out" = "vexolan 1.0" ] || fail "--version says '$out'"
# The window system starts there too (resources inside, the system font through the platform)
# and ends after its first frame.
PM_DISPLAY=headless PM_BENCH_FIRST_FRAME=1 "$PREFIX/bin/vexolan" || fail "the installed program does not start"

# The graphical module lies in the install tree, and the installed program finds it for a
# window; without it the terminal still works and a window is refused in one line.
module=$(find "$PREFIX" -name vexolan-graphics.so)
[ -n "$module" ] || fail "the graphical module is not installed"
HERE=$(cd "$(dirname "$0")" && pwd)
if command -v Xvfb >/dev/null; then
    "$HERE/with_xvfb.sh" env PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy PM_BENCH_FIRST_FRAME=1 "$PREFIX/bin/vexolan" \
        || fail "the installed program opens no window"
fi
mv "$module" "$module.away"
if command -v script >/dev/null; then
    env TERM=xterm PM_DISPLAY=tty PM_BENCH_FIRST_FRAME=1 script -qec "$PREFIX/bin/vexolan" /dev/null </dev/null \
        >/dev/null 2>&1 || fail "without the module the terminal does not start"
fi
if command -v Xvfb >/dev/null; then
    rc=0
    "$HERE/with_xvfb.sh" env PM_DISPLAY=sdl "$PREFIX/bin/vexolan" 2>"$ELSEWHERE/err" || rc=$?
    [ "$rc" = 1 ] && [ "$(wc -l <"$ELSEWHERE/err")" = 1 ] && grep -q "graphical module" "$ELSEWHERE/err" \
        || fail "without the module a window: exit $rc, $(cat "$ELSEWHERE/err")"
fi

# So does the terminal module; without it a window still opens and a terminal is refused in
# one line.
terminal=$(find "$PREFIX" -name vexolan-terminal.so)
[ -n "$terminal" ] || fail "the terminal module is not installed"
mv "$module.away" "$module"
mv "$terminal" "$terminal.away"
if command -v script >/dev/null; then
    rc=0
    env TERM=xterm PM_DISPLAY=tty script -qec "$PREFIX/bin/vexolan 2>'$ELSEWHERE/err'" /dev/null </dev/null \
        >/dev/null 2>&1 || rc=$?
    grep -q "terminal module" "$ELSEWHERE/err" && [ "$(wc -l <"$ELSEWHERE/err")" = 1 ] \
        || fail "without the terminal module a terminal: $(cat "$ELSEWHERE/err")"
fi
if command -v Xvfb >/dev/null; then
    "$HERE/with_xvfb.sh" env PM_DISPLAY=sdl SDL_AUDIODRIVER=dummy PM_BENCH_FIRST_FRAME=1 "$PREFIX/bin/vexolan" \
        || fail "without the terminal module the program opens no window"
fi
echo ok
