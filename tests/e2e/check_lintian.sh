#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (the same Release folder and build as check_deb.sh) and runs
# lintian on it: it must report no error (E:) and no warning (W:). Everything lintian says is
# printed, so that its informational tags stay visible too.
#
# Usage: check_lintian.sh --source SRC --build RELEASE_DIR [--cmake CMAKE] [--cpack CPACK]
#                         [--launcher COMPILER_LAUNCHER]
# Exit code 77 (skipped) when lintian or dpkg-deb is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

source_dir="" build="" cmake_cmd=cmake cpack_cmd=cpack launcher=""
while [ $# -gt 0 ]; do
    case "$1" in
    --source) source_dir="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --cmake) cmake_cmd="$2"; shift 2 ;;
    --cpack) cpack_cmd="$2"; shift 2 ;;
    --launcher) launcher="$2"; shift 2 ;;
    *) fail "unknown argument '$1' (see the usage at the top of $0)" ;;
    esac
done
[ -n "$source_dir" ] && [ -n "$build" ] || fail "give --source SRC and --build RELEASE_DIR"
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
command -v lintian >/dev/null || skip "lintian is not installed (scripts/install-deps.sh)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
deb="$(build_debian_package "$source_dir" "$build" "$tmp" "$cmake_cmd" "$cpack_cmd" "$launcher")"

# lintian's exit code follows only its errors; the warnings are looked for here.
set +e
# lintian leaves a cache file of its own in $TMPDIR; it goes with this script's folder.
mkdir -p "$tmp/lintian-tmp"
TMPDIR="$tmp/lintian-tmp" lintian --info --display-info --pedantic --tag-display-limit 0 "$deb" \
    >"$tmp/lintian.log" 2>&1
rc=$?
set -e
cat "$tmp/lintian.log"
! grep -q '^[EW]: ' "$tmp/lintian.log" ||
    fail "lintian reports errors or warnings on $(basename "$deb")"
[ "$rc" -eq 0 ] || fail "lintian ended with exit code $rc"
say "lintian reports no error and no warning on $(basename "$deb")"
