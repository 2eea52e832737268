#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshot tools need, when missing.
# Idempotent: with everything present it does nothing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libsqlite3-dev fonts-liberation2
          xvfb xauth xdotool imagemagick x11-utils openbox icewm wmctrl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
