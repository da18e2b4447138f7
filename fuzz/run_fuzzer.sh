#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a fuzzer as a test whose verdict depends on the code alone, not on the machine, its load
# or an earlier run: every checked-in input on its own, then a fixed number of runs from a fixed
# random seed, starting from those inputs. A crash leaves its input in the work directory. The
# open-ended search, for a given time, is scripts/fuzz.sh.
#   run_fuzzer.sh FUZZER SEEDS WORK RUNS SEED
set -euo pipefail
export LC_ALL=C
fuzzer="$1" seeds="$2" work="$3" runs="$4" seed="$5"

# Every checked-in input (earlier crash inputs among them, kept as regression cases) must pass
# on its own first.
"$fuzzer" -runs=0 "$seeds"

# What an earlier run found would steer this one: each run starts from the checked-in inputs
# alone. libFuzzer orders its inputs by size; those of one size would come in the order the
# directory lists them, which differs between file systems, so they are named in sorted order.
rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/artifacts"
inputs=("$seeds"/*)
(
    IFS=,
    printf '%s' "${inputs[*]}"
) >"$work/seeds"

# The same seed makes the same mutations only while the code takes the same paths, and where
# heap blocks lie, which address randomisation changes from run to run, steers some of them
# (two runs of one seed part ways with it on): addresses are kept fixed where the system lets a
# process ask for that. The comparisons libFuzzer overhears, of memory that may hold addresses
# and random file names, would feed such values back into the inputs, so they are left out
# here; scripts/fuzz.sh uses them.
fixed=()
if setarch -R true 2>/dev/null; then
    fixed=(setarch -R)
else
    echo "note: address randomisation cannot be turned off here; the runs may differ" >&2
fi
# -timeout only catches a hang: no input comes near it on a loaded machine.
"${fixed[@]}" "$fuzzer" -seed="$seed" -runs="$runs" -use_cmp=0 -reload=0 -timeout=60 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    -seed_inputs="@$work/seeds" "$work/corpus"
