#!/bin/sh
# Installs the Debian packages that building and running need; with --test, also what the
# tests and benchmarks need. Prints one line per step; the package manager's own output goes
# to a log file, which an error names.
set -eu
RUN_PKGS="cmake g++ make pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
libncurses-dev libpng-dev"
TEST_PKGS="libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev xvfb xauth xdotool x11-utils
tmux less valgrind bc time python3 python3-xlib x11-xkb-utils desktop-file-utils file appstream xdg-utils
libfile-mimeinfo-perl shared-mime-info weston emscripten chromium python3-websocket"

case "${1:-}" in
  "") PKGS=$RUN_PKGS ;;
  --test) PKGS="$RUN_PKGS $TEST_PKGS" ;;
  -h|--help) echo "usage: $0 [--test]"; exit 0 ;;
  *) echo "install-deps: unknown option '$1' (allowed: --test)" >&2; exit 2 ;;
esac

missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -z "$missing" ]; then
  echo "install-deps: all packages present"
  exit 0
fi

LOG=${TMPDIR:-/tmp}/vexolan-install-deps.log
: > "$LOG"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

echo "install-deps: updating the package lists"
if ! $SUDO apt-get update >> "$LOG" 2>&1; then
  echo "install-deps: apt-get update failed; see $LOG" >&2
  exit 1
fi
echo "install-deps: installing$missing"
if ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing >> "$LOG" 2>&1; then
  echo "install-deps: apt-get install failed; see $LOG" >&2
  exit 1
fi
echo "install-deps: done"
