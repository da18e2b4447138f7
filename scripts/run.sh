#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Wendrel and starts it in the current directory (where it keeps Wendrel.dat).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="$here/build-release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWENDREL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Wendrel is built ($build/wendrel) but there is no display to show it on." >&2
    echo "Run this command from a desktop session, or try: xvfb-run -a $build/wendrel" >&2
    exit 1
fi
exec "$build/wendrel"
