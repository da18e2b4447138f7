#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every test of the build has a name of its own. CTest names a parameterised case by its printed
# value, and two cases that print alike share one name: the properties set by that name (the
# temporary folder, the fixture that checks it) then reach only one of them, and the other runs
# unwatched, in any order against the fixture's check.
#   check_unique_names.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1 build=$2
cd "$build"
names="$("$ctest" -N | sed -n 's/^ *Test *#[0-9]*: //p')"
[ -n "$names" ] || { echo "no tests listed" >&2; exit 1; }
twice="$(sort <<<"$names" | uniq -d)"
if [ -n "$twice" ]; then
    echo "these test names stand more than once (give the cases printed forms of their own):" >&2
    echo "$twice" >&2
    exit 1
fi
echo "$(wc -l <<<"$names") test names, each once"
