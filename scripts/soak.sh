#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the normal build's whole suite many times, to catch the tests whose verdict depends on
# the machine's speed rather than on the program:
#   idle    IDLE runs at -j$(nproc), on a machine otherwise left alone;
#   serial  SERIAL runs at -j1, one test at a time;
#   loaded  LOADED runs at -j$(nproc) while stress-ng keeps every CPU busy.
# Usage: scripts/soak.sh [-n IDLE] [-m SERIAL] [-k LOADED] [-- CTEST_ARGUMENTS...]
# (10, 3 and 3 unless told; e.g. `-- -R NoPrinter` runs only those tests). Builds the normal
# build (build/) first as scripts/test.sh does, then prints for every test that failed how
# often, and a line per way of running. Exits with 1 if any run failed; the logs of the failed
# runs (CTest's output log, its JUnit file and its list of failed tests) stay in build/soak/.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage() {
    sed -n 's/^# Usage: //p' "$0" >&2
    exit 2
}
idle=10 serial=3 loaded=3
while getopts n:m:k:h opt; do
    case "$opt" in
    n) idle="$OPTARG" ;;
    m) serial="$OPTARG" ;;
    k) loaded="$OPTARG" ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
for count in "$idle" "$serial" "$loaded"; do
    [[ "$count" =~ ^[0-9]+$ ]] || usage
done
ctest_args=("$@")
cpus="$(nproc)"

"$wendrel_source/scripts/install-deps.sh"
build="$wendrel_normal_build"
echo "=== building $build ==="
build_folder "$build" "${wendrel_normal_options[@]}"

logs="$build/soak/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$logs"

# The load is the script's own: it goes whichever way the script ends.
stress=""
stop_load() {
    [ -n "$stress" ] || return 0
    kill -TERM "$stress" 2>/dev/null || true
    wait "$stress" 2>/dev/null || true
    stress=""
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

declare -A failures=()     # test -> failed runs
declare -A mode_failures=() # "mode test" -> failed runs of that mode
declare -A mode_runs=() mode_failed=() mode_fastest=() mode_slowest=() mode_jobs=()
failed_tests=()
total_runs=0

# One run of the suite; notes which tests failed and keeps the logs of a failed run.
run_suite() { # mode jobs number
    local mode="$1" jobs="$2" number="$3"
    local run="$logs/$mode-$number" start=$SECONDS rc=0 name seconds
    mkdir -p "$run"
    rm -f "$build/Testing/Temporary/LastTestsFailed.log"
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$jobs" --output-on-failure \
        --output-log "$run/ctest.log" --output-junit "$run/junit.xml" "${ctest_args[@]}" \
        >/dev/null 2>&1) || rc=$?
    seconds=$((SECONDS - start))
    total_runs=$((total_runs + 1))
    mode_runs[$mode]=$((${mode_runs[$mode]:-0} + 1))
    if [ -z "${mode_fastest[$mode]:-}" ] || [ "$seconds" -lt "${mode_fastest[$mode]}" ]; then
        mode_fastest[$mode]=$seconds
    fi
    if [ -z "${mode_slowest[$mode]:-}" ] || [ "$seconds" -gt "${mode_slowest[$mode]}" ]; then
        mode_slowest[$mode]=$seconds
    fi
    if [ "$rc" -eq 0 ]; then
        echo "$mode run $number: passed in $seconds s"
        rm -rf "$run"
        return 0
    fi
    mode_failed[$mode]=$((${mode_failed[$mode]:-0} + 1))
    local names=()
    if [ -s "$build/Testing/Temporary/LastTestsFailed.log" ]; then
        cp "$build/Testing/Temporary/LastTestsFailed.log" "$run/"
        # Lines of "number:name".
        while IFS= read -r name; do
            names+=("${name#*:}")
        done <"$run/LastTestsFailed.log"
    else
        # CTest itself failed (no tests found, a bad argument): its log says why.
        names=("(ctest ended with $rc before any test failed)")
    fi
    for name in "${names[@]}"; do
        [ -n "${failures[$name]:-}" ] || failed_tests+=("$name")
        failures[$name]=$((${failures[$name]:-0} + 1))
        mode_failures["$mode $name"]=$((${mode_failures["$mode $name"]:-0} + 1))
    done
    echo "$mode run $number: FAILED in $seconds s: ${names[*]} (logs in $run)"
}

run_mode() { # mode jobs runs
    local number
    mode_jobs[$1]=$2
    for ((number = 1; number <= $3; number++)); do
        if [ "$1" = loaded ] && ! kill -0 "$stress" 2>/dev/null; then
            echo "stress-ng ended before loaded run $number" >&2
            exit 1
        fi
        run_suite "$1" "$2" "$number"
    done
}

echo "=== $idle idle runs at -j$cpus, $serial at -j1, $loaded at -j$cpus under full load ==="
run_mode idle "$cpus" "$idle"
run_mode serial 1 "$serial"
if [ "$loaded" -gt 0 ]; then
    command -v stress-ng >/dev/null || { echo "stress-ng is missing" >&2; exit 1; }
    # A bound of its own, in case the script is killed where its trap cannot run.
    stress-ng --cpu "$cpus" --timeout "$((loaded * 3600))s" --quiet &
    stress=$!
    run_mode loaded "$cpus" "$loaded"
    stop_load
fi

echo
echo "=== failures per test ==="
[ ${#failed_tests[@]} -eq 0 ] && echo "none"
for name in "${failed_tests[@]}"; do
    detail=""
    for mode in idle serial loaded; do
        [ "${mode_runs[$mode]:-0}" -gt 0 ] || continue
        detail+="${detail:+, }$mode ${mode_failures["$mode $name"]:-0} of ${mode_runs[$mode]}"
    done
    echo "$name: failed ${failures[$name]} of $total_runs runs ($detail)"
done
echo "=== runs ==="
for mode in idle serial loaded; do
    [ "${mode_runs[$mode]:-0}" -gt 0 ] || continue
    how="-j${mode_jobs[$mode]}"
    [ "$mode" = loaded ] && how="$how, stress-ng --cpu $cpus"
    echo "$mode ($how): ${mode_failed[$mode]:-0} of ${mode_runs[$mode]} runs failed," \
        "${mode_fastest[$mode]}-${mode_slowest[$mode]} s a run"
done
rmdir "$logs" 2>/dev/null || true
[ ${#failed_tests[@]} -eq 0 ]
