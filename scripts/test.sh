#!/usr/bin/env bash
# Builds Wendrel with its tests and runs every test through CTest.
# WENDREL_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
if [ "${WENDREL_SANITIZE:-0}" = 1 ]; then
    build="$here/build-asan"
    opts=(-DCMAKE_BUILD_TYPE=Debug -DWENDREL_SANITIZE=ON)
else
    build="$here/build"
    opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S "$here" -B "$build" "${opts[@]}" -DWENDREL_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
