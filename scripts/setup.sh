#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# A no-op when everything is already there.
set -euo pipefail

packages=(
    g++ cmake make
    qt6-base-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool xclip
    libx11-dev libxcb1-dev valgrind
    fonts-dejavu-core fonts-liberation
    desktop-file-utils dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
