#!/bin/sh
# Installs the Debian packages that building, running and testing need, when any is missing.
set -e
PKGS="cmake g++ make pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
libncurses-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev
xvfb xauth xdotool x11-utils tmux less valgrind bc python3 python3-xlib"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
