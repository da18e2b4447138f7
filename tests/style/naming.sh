#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Holds every source file of src/ to Qt's naming convention (the repository's .clang-tidy): runs
# clang-tidy over each with the build's compile_commands.json, the files in parallel, and fails
# on the first wrong name with clang-tidy's lines saying which and where.
#
#   naming.sh CLANG_TIDY SOURCE_DIR BUILD_DIR
#
# A header counts through the translation units that include it; the build reaches src/'s headers
# through the links in BUILD_DIR/layers, so the filter names both places.
set -euo pipefail

tidy=$1 source=$2 build=$3
if [[ ! -f $build/compile_commands.json ]]; then
    echo "naming: no $build/compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS is off?)" >&2
    exit 1
fi
jobs=$(nproc)
cd "$source"
status=0
output=$(find src -name '*.cpp' -print0 | sort -z |
    xargs -0 -P "$jobs" -n 4 "$tidy" -p "$build" --quiet --warnings-as-errors='*' \
        --header-filter="^($source/src|$build/layers)/" 2>&1) || status=$?
# clang-tidy's counts of warnings say nothing the lines above them do not.
grep -v -E '^[0-9]+ (warning|error)s? (generated|treated as errors)\.$' <<<"$output" || true
if ((status != 0)); then
    echo "naming: a name in src/ does not follow .clang-tidy (see above)" >&2
    exit 1
fi
