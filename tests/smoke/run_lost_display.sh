#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The display goes away under the running program, as when an X server crashes or a remote
# connection drops, with no signal to the program. Starts the real program on a virtual X
# server of its own, changes the list through the real windows (the list's "↓" moves the first
# person down), kills the X server and expects the program to end by itself with the
# changed list saved. Then once more with the program's working folder deleted before the
# display goes: the list cannot be saved, so the program must say why, keep the list as a
# rescue copy in $XDG_DATA_HOME/wendrel and end with 1 (not die by a signal).
set -uo pipefail
exe="$1"
smoke_name="lost display"
# shellcheck source-path=SCRIPTDIR source=display.sh
source "$(dirname "$0")/display.sh"
expected=$'1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r'
program_ended() { ! kill -0 "$program" 2>/dev/null; }

# Runs the program in $work/run on the list Hanako, Taro, moves Hanako down, runs `$1` and
# kills the X server; leaves the program's exit code in $code.
run_and_lose_display() {
    mkdir -p "$work/run" && cd "$work/run" || fail "no working folder"
    printf '1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n' >Wendrel.dat

    start_display
    start_and_move_first_person_down
    kill -0 "$program" 2>/dev/null || fail "the program ended before the display was lost"
    grep -q Hanako <(head -n 1 Wendrel.dat) || fail "the list was saved before the display was lost"
    "$1"

    kill -9 "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=""
    wait_until 60 program_ended || fail "the program still runs 60 s after its display was lost"
    wait "$program"
    code=$?
    program=""
    cd "$work" || fail "no work folder"
}

nothing() { :; }
run_and_lose_display nothing
[ "$(cat "$work/run/Wendrel.dat")" = "$expected" ] ||
    fail "the sorted list was not saved: $(od -c "$work/run/Wendrel.dat" | head)"
echo "lost display: the program ended and saved the changed list"

remove_working_folder() { rm -rf "$work/run"; }
run_and_lose_display remove_working_folder
[ "$code" = 1 ] || fail "the program ended with $code, not 1, when the list could not be saved"
copies=("$work"/data/wendrel/Wendrel-*.dat)
[ "${#copies[@]}" = 1 ] && [ -f "${copies[0]}" ] || fail "no single rescue copy: $(ls -la "$work/data/wendrel" 2>&1)"
[ "$(cat "${copies[0]}")" = "$expected" ] || fail "the rescue copy is not the list: $(od -c "${copies[0]}" | head)"
grep -q "保存先のフォルダーは削除されています" "$work/program.log" || fail "the reason was not said"
grep -qF "${copies[0]}" "$work/program.log" || fail "where the list went was not said"
echo "lost display: the program said why the list could not be saved, kept a rescue copy and ended with 1"
