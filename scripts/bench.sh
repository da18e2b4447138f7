#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (Release, in build-bench/) and runs every one of them on Qt's offscreen
# platform, then prints the figures of all of them together: each against the floor it is
# measured against in the same run, with the ratio.
#   start-up    the real program to its first paint, against a minimal Qt window (bench_startup)
#   navigation  one "→" step and one Shift+Down, against bare QPainter curves (bench_navigation)
#   list        the list's sort and opening the list on a full table (bench_list)
#   data file   loading and saving 512 persons, against plain streams (bench_datafile)
#   memory      heap and resident memory over 10,000 paints (bench_memory)
#   cli         `values` and `critical` over 100 years, against plain loops (bench_cli)
#   chart       `wendrel chart` to the PNG written, against a minimal Qt Gui PNG (bench_chart)
# WENDREL_BENCHES="navigation memory" runs only those. Extra arguments go to every benchmark
# program (e.g. --benchmark_repetitions=3). The machine should be otherwise idle.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="$here/build-bench"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWENDREL_BENCH=ON -DWENDREL_TESTS=OFF \
    "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
benches="${WENDREL_BENCHES:-startup navigation list datafile journal memory cli chart}"
figures="$(mktemp)"
trap 'rm -f "$figures"' EXIT
for name in $benches; do
    program="$build/bench/bench_$name"
    [ -x "$program" ] || { echo "no benchmark program $program" >&2; exit 1; }
    echo "=== bench_$name ==="
    # The offscreen platform's notes about window functions it lacks are no figures.
    "$program" "$@" 2> >(grep -v "^This plugin does not support" >&2) | tee -a "$figures"
done

echo
echo "=== Figures (each against its floor, measured in the same run) ==="
grep -E "^(start-up|navigation|list sort|data file|memory|values, 100|critical, 100|chart to file) |^(SortThroughTheList|OpenListOnAFullTable)" \
    "$figures" || true
