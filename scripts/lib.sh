# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # the variables are for the scripts that source this one
# Shared by test.sh and soak.sh: where the source is, and how a build folder is configured and
# built. Sourced, not run.

wendrel_source="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
wendrel_launcher=()
command -v ccache >/dev/null && wendrel_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The normal build: unit, GUI (offscreen), smoke (Xvfb) and packaging tests.
wendrel_normal_build="$wendrel_source/build"
wendrel_normal_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDREL_TESTS=ON)

# Configures the build folder with the options and builds what is out of date, with
# $WENDREL_BUILD_JOBS compilers at a time (all CPUs unless told).
build_folder() { # build dir, cmake options...
    local build="$1"
    shift
    cmake -S "$wendrel_source" -B "$build" "${wendrel_launcher[@]}" "$@" >/dev/null
    cmake --build "$build" -j"${WENDREL_BUILD_JOBS:-$(nproc)}"
}
