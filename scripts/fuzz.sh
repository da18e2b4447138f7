#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The open-ended search for inputs that break the file readers and writers, unlike the bounded,
# seeded fuzz stage of scripts/test.sh. Builds the fuzz build (clang, build-fuzz/) when needed,
# then runs each fuzzer for the given time from its checked-in corpus and what earlier searches
# found. Run it before finishing any change to a reader or writer; an input it finds goes into
# fuzz/corpus/ with the fix.
#   scripts/fuzz.sh [SECONDS [SEED]]    SECONDS per fuzzer (600), SEED fixed (random when left out)
# WENDREL_FUZZERS="inifile" runs only that one (datafile, inifile).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
seed="${2:-0}"
case "$seconds$seed" in
*[!0-9]*)
    echo "usage: scripts/fuzz.sh [SECONDS [SEED]]" >&2
    exit 2
    ;;
esac
"$here/scripts/install-deps.sh"
build="$here/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDREL_FUZZ=ON \
    "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

found=()
stopped=()
for name in ${WENDREL_FUZZERS:-datafile inifile}; do
    fuzzer="$build/fuzz/fuzz_$name"
    # Kept between searches, so that each goes on from where the last one stopped.
    work="$build/fuzz/search-$name"
    mkdir -p "$work/corpus" "$work/crashes"
    echo "=== fuzz_$name, $seconds s ==="
    before="$(ls "$work/crashes")"
    # libFuzzer stops at the first input that fails and keeps it; the next fuzzer still runs.
    status=0
    "$fuzzer" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" \
        "$here/fuzz/corpus/$name" || status=$?
    new=0
    for input in "$work/crashes"/*; do
        [ -e "$input" ] || continue
        grep -qxF "$(basename "$input")" <<<"$before" || { found+=("$name:$input") && new=1; }
    done
    [ "$status" -eq 0 ] || [ "$new" -eq 1 ] || stopped+=("fuzz_$name (status $status)")
done

if [ ${#found[@]} -eq 0 ] && [ ${#stopped[@]} -eq 0 ]; then
    echo "Nothing found."
    exit 0
fi
for entry in "${stopped[@]}"; do
    echo "$entry stopped without an input to show; see its output above." >&2
done
[ ${#found[@]} -eq 0 ] && exit 1
echo
echo "Inputs that break a check (each fuzzer's report above says which):"
for entry in "${found[@]}"; do
    name="${entry%%:*}" input="${entry#*:}"
    echo "  $input"
    echo "    again:   $build/fuzz/fuzz_$name $input"
    echo "    keep it: cp $input $here/fuzz/corpus/$name/regression_<what_it_shows>"
done
echo "Fix the side that is wrong, then keep the input in the corpus with the fix: the fuzz"
echo "stage of scripts/test.sh runs every input there."
exit 1
