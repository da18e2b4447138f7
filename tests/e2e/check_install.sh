#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build into a temporary prefix with `cmake --install`, as a packager does, and checks
# the installed tree: every expected file and nothing else, icon sizes, the desktop entry and
# the AppStream metadata naming each other and the program, both validators.
# Usage: check_install.sh BUILD_DIR [CMAKE]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

build="${1:?usage: check_install.sh BUILD_DIR [CMAKE]}"
cmake_cmd="${2:-cmake}"
[ -x "$build/wendrel" ] ||
    fail "no built program at $build/wendrel; build the 'wendrel' target first"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
"$cmake_cmd" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
    cat "$tmp/install.log" >&2
    fail "cmake --install $build --prefix $prefix failed"
}
check_installed_tree "$prefix"
say "every file is installed in place and valid ($(expected_files | wc -l) files)"
