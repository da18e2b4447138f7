#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages Wendrel needs to build, run and test. Safe to run again: it
# only asks apt for what is missing.
set -euo pipefail

packages=(
    g++ make cmake pkg-config ccache
    clang libclang-rt-14-dev
    qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools
    fonts-ipafont-gothic
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool openbox imagemagick stress-ng
    desktop-file-utils appstream dpkg-dev lintian man-db
    python3-icalendar poppler-utils khal calcurse
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
