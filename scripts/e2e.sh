#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Wendrel in Release, then checks it as it reaches a person:
#   1. `cmake --install` into a temporary prefix puts every file in place, valid;
#   2. the installed program passes the end-to-end test (virtual display, window manager,
#      real clicks and keys: open the list, add a person, close with Alt+F4, check the file);
#   3. the Debian package (cpack -G DEB) depends on the right packages, holds the right files,
#      and its unpacked program passes the same end-to-end test.
# --update-screenshot also stores the main window of step 2 as docs/screenshot.png.
# WENDREL_E2E_BUILD names the build folder (default build-release, the one scripts/run.sh uses).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shot=()
case "${1:-}" in
"") ;;
--update-screenshot) shot=(--screenshot "$here/docs/screenshot.png") ;;
*) echo "usage: scripts/e2e.sh [--update-screenshot]" >&2; exit 2 ;;
esac
"$here/scripts/install-deps.sh"
build="${WENDREL_E2E_BUILD:-$here/build-release}"
launcher=() configure=()
if command -v ccache >/dev/null; then
    launcher=(--launcher ccache)
    configure=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWENDREL_TESTS=OFF -DWENDREL_SANITIZE=OFF \
    "${configure[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target wendrel
bash "$here/tests/e2e/check_install.sh" "$build"
bash "$here/tests/e2e/run_e2e.sh" --build "$build" --log-dir "$build/e2e-installed" "${shot[@]}"
bash "$here/tests/e2e/check_deb.sh" --source "$here" --build "$build" "${launcher[@]}" \
    --log-dir "$build/e2e-deb"
echo "The package is $(ls "$build"/*.deb); screenshots of every step are in $build/e2e-*/"
