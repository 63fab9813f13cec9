#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# Safe to run again: packages already present are left alone.
# xvfb, openbox and x11-utils serve the placement test under a real window manager
# (an X server without a screen, a window manager, xwininfo and xprop); libxcb1-dev
# gives the X11 event records through which the windows learn their frames.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  xvfb openbox x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
