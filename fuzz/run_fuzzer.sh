#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a fuzzer for a bounded time, starting from the checked-in seeds (and earlier crash
# inputs, kept there as regression cases). A crash leaves its input in the work directory.
set -euo pipefail
fuzzer="$1" seeds="$2" work="$3" seconds="${4:-60}"
mkdir -p "$work/corpus" "$work/artifacts"
# Every checked-in input must pass on its own first.
"$fuzzer" -runs=0 "$seeds"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
