#!/bin/sh
# cmake --install into a fresh prefix: the program, its two device modules, desktop entry,
# icons, MIME package, metainfo, man page and documentation, the desktop's caches made there
# (and left alone in a staging install), and the installed program started from another
# folder.
set -eu
BUILD=${1:?build folder}
PREFIX=$(mktemp -d)
ELSEWHERE=$(mktemp -d)
trap 'rm -rf "$PREFIX" "$ELSEWHERE"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

ID=org.vexolan.Vexolan
cmake --install "$BUILD" --prefix "$PREFIX" >"$ELSEWHERE/install.log"

for f in bin/vexolan share/applications/$ID.desktop share/mime/packages/$ID.xml share/metainfo/$ID.metainfo.xml \
         share/man/man1/vexolan.1 share/doc/vexolan/README.md share/doc/vexolan/docs/system-values.md; do
    [ -s "$PREFIX/$f" ] || fail "missing $f"
done
[ -x "$PREFIX/bin/vexolan" ] || fail "bin/vexolan is not executable"

# Every hicolor size, a PNG of exactly that size with an alpha channel.
for size in 16 32 48 64 128 256; do
    png="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$ID.png"
    [ -s "$png" ] || fail "missing icon $size"
    file "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$png")"
done

desktop="$PREFIX/share/applications/$ID.desktop"
grep -qx 'Exec=vexolan %f' "$desktop" || fail "Exec does not take a file"
grep -qx 'Categories=Settings;' "$desktop" || fail "not in the settings category"
grep -qx 'MimeType=application/x-vexolan-settings;' "$desktop" || fail "no MimeType"
grep -qx "Icon=$ID" "$desktop" || fail "the icon is not the application id's"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml" >"$ELSEWHERE/appstream.log" 2>&1 ||
    fail "appstreamcli refuses the metainfo: $(cat "$ELSEWHERE/appstream.log")"
grep -qF "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$PREFIX/share/metainfo/$ID.metainfo.xml" ||
    fail "the metainfo launches no $ID.desktop"
mime="$PREFIX/share/mime/packages/$ID.xml"
for glob in '*.vxn' '*.VXN'; do
    grep -qF "pattern=\"$glob\"" "$mime" || fail "no glob $glob"
done
grep -qF 'type="application/x-vexolan-settings"' "$mime" || fail "MIME type differs from the desktop entry's"
if command -v xmllint >/dev/null; then xmllint --noout "$mime" || fail "MIME package is no XML"; fi

# The desktop knows the files at once: a .VXN file is a settings file, opened by the entry.
[ -s "$PREFIX/share/mime/mime.cache" ] || fail "the MIME database is not made: $(cat "$ELSEWHERE/install.log")"
grep -q "application/x-vexolan-settings=$ID.desktop" "$PREFIX/share/applications/mimeinfo.cache" ||
    fail "the desktop database is not made: $(cat "$ELSEWHERE/install.log")"
[ -s "$PREFIX/share/icons/hicolor/icon-theme.cache" ] || fail "the icon cache is not made"
printf '0\r\n500\r\n' >"$ELSEWHERE/DESK.VXN"
type=$(env XDG_DATA_DIRS="$PREFIX/share" XDG_DATA_HOME="$ELSEWHERE/none" xdg-mime query filetype "$ELSEWHERE/DESK.VXN")
[ "$type" = application/x-vexolan-settings ] || fail "xdg-mime takes a .VXN file for $type"
default=$(env XDG_DATA_DIRS="$PREFIX/share" XDG_DATA_HOME="$ELSEWHERE/none" XDG_CONFIG_HOME="$ELSEWHERE/none" \
          xdg-mime query default application/x-vexolan-settings)
[ "$default" = "$ID.desktop" ] || fail "xdg-mime opens a settings file with '$default'"

# A staging install leaves the caches to the package.
STAGE=$(mktemp -d)
trap 'rm -rf "$PREFIX" "$ELSEWHERE" "$STAGE"' EXIT
DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr >"$ELSEWHERE/stage.log"
[ -s "$STAGE/usr/share/mime/packages/$ID.xml" ] || fail "the staging install lacks the MIME package"
[ -z "$(find "$STAGE" -name mime.cache -o -name mimeinfo.cache -o -name icon-theme.cache)" ] ||
    fail "the staging install made caches"
grep -q 'DESTDIR is set' "$ELSEWHERE/stage.log" || fail "the staging install does not say why no cache is made"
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
