#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Wendrel with its tests and runs every test through CTest, in three builds:
#   1. the normal build: unit, GUI (offscreen), smoke (Xvfb) and packaging tests;
#   2. the same suite under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the libFuzzer targets of the file readers (clang): each over its corpus, then a fixed
#      number of runs from a fixed seed (WENDREL_FUZZ_RUNS, 40000 unless set).
# WENDREL_QUICK=1 runs only the first. Extra arguments go to every ctest call (e.g. -R name).
# WENDREL_BUILD_JOBS limits the compilers run at a time (all CPUs unless told).
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
here="$wendrel_source"
"$here/scripts/install-deps.sh"
jobs="$(nproc)"

suite() { # name, build dir, cmake options...
    local name="$1" build="$2"
    shift 2
    echo "=== $name ==="
    build_folder "$build" "$@"
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "${ctest_args[@]}")
}
ctest_args=("$@")

suite "tests" "$wendrel_normal_build" "${wendrel_normal_options[@]}"

if [ "${WENDREL_QUICK:-0}" != 1 ]; then
    (
        # The sanitizer runtime of GCC 12 misreads the thread-local storage of libraries that
        # printing loads at run time, and the leak check at exit then crashes; the leak check
        # does not need that storage watched.
        export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
        export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        suite "tests under ASan+UBSan" "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug \
            -DWENDREL_SANITIZE=ON -DWENDREL_TESTS=ON
    )
    (
        export CXX=clang++
        suite "fuzzers" "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDREL_FUZZ=ON \
            -DWENDREL_FUZZ_RUNS="${WENDREL_FUZZ_RUNS:-40000}"
    )
fi
