#!/bin/sh
# readme_messages_test.sh README: every message that the README's troubleshooting table
# quotes is one the program prints, "..." standing for what varies. Run on an X server of
# with_xvfb.sh; each message is brought about as the table says it comes, and a message no
# run here can bring about (a missing DejaVu Sans, a request the server refuses) must at least
# stand in the code as quoted.
set -eu
README=${1:?README}
VEXOLAN=${VEXOLAN:?path of the built program}
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
WORK=$(mktemp -d)
FILLER=
trap '[ -z "$FILLER" ] || kill "$FILLER" 2>/dev/null || true; rm -rf "$WORK"' EXIT
fail() { echo "readme messages: $*" >&2; exit 1; }
LIVE=$DISPLAY

# Each run's stderr, with no terminal: standard input and output are files.
said() {
    env -u WAYLAND_DISPLAY -u PM_DISPLAY XDG_CACHE_HOME="$WORK/cache" "$@" "$VEXOLAN" </dev/null \
        >/dev/null 2>>"$WORK/said" || true
}
said DISPLAY=:99
said DISPLAY=:99 PM_DISPLAY=sdl
said PM_DISPLAY=headless PM_FONT="No Such Family"
mkfifo "$WORK/full"
DISPLAY=$LIVE /usr/bin/python3 "$HERE/x_fill_clients.py" 10 >"$WORK/full" 2>/dev/null &
FILLER=$!
read -r _ <"$WORK/full" || fail "the X clients did not fill the server"
said DISPLAY=$LIVE PM_DISPLAY=sdl
kill "$FILLER"
wait "$FILLER" 2>/dev/null || true
FILLER=

bad=$(grep -v '^vexolan: ' "$WORK/said" || true)
[ -z "$bad" ] || fail "stderr lines without 'vexolan: ': $bad"

sed -n '/^## Troubleshooting/,/^## /p' "$README" | grep '^| `' | sed 's/^| `\([^`]*\)`.*/\1/' >"$WORK/quoted"
[ -s "$WORK/quoted" ] || fail "no quoted messages in the README"
count=0
while IFS= read -r quote; do
    count=$((count + 1))
    case "$quote" in vexolan:\ *) ;; *) fail "quoted without its 'vexolan: ': $quote" ;; esac
    matched=$(/usr/bin/python3 - "$quote" "$WORK/said" <<'PY'
import re, sys
quote, said = sys.argv[1], open(sys.argv[2], encoding="utf-8", errors="replace").read().splitlines()
pattern = ".+".join(re.escape(part) for part in quote.split("..."))
print(1 if any(re.fullmatch(pattern, line) for line in said) else 0)
PY
)
    [ "$matched" = 1 ] && continue
    # Not brought about here: each fixed part, past the prefix, is a text of the code.
    rest=${quote#vexolan: }
    echo "$rest" | sed 's/\.\.\./\n/g' | while IFS= read -r part; do
        part=$(echo "$part" | sed "s/^[ ;'(]*//; s/[ ');:]*\$//")
        [ -z "$part" ] && continue
        grep -rqF -- "$part" "$SOURCE/platform" "$SOURCE/src" || fail "'$quote' is printed nowhere: '$part' is not in the code"
    done
done <"$WORK/quoted"
[ "$count" -ge 6 ] || fail "only $count quoted messages"
echo ok
