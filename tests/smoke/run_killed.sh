#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program killed with SIGKILL after a change of its list: nothing is saved at a kill,
# but the change is in the recovery journal in $XDG_STATE_HOME/wendrel. The next start in the
# same folder asks about it before the main window opens; Escape (the answer that changes
# nothing) keeps the journal's list as a rescue copy in $XDG_DATA_HOME/wendrel, which the next
# notice names, and the journal is gone.
set -uo pipefail
exe="$1"
smoke_name="killed"
# shellcheck source-path=SCRIPTDIR source=display.sh
source "$(dirname "$0")/display.sh"
original=$'1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n'
changed=$'1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n'

holds() { # file bytes
    cmp -s "$1" <(printf '%s' "$2")
}

mkdir -p "$work/run" && cd "$work/run" || fail "no working folder"
printf '%s' "$original" >Wendrel.dat
start_display
start_and_move_first_person_down

journal=""
for _ in $(seq 100); do
    for file in "$work"/state/wendrel/run-*.dat; do
        [ -f "$file" ] && holds "$file" "$changed" && journal="$file"
    done
    [ -n "$journal" ] && break
    sleep 0.1
done
[ -n "$journal" ] || fail "no journal of the change: $(ls -la "$work/state/wendrel" 2>&1)"
kill -9 "$program"
wait "$program" 2>/dev/null
program=""
holds Wendrel.dat "$original" || fail "the list was saved although the program was killed"
holds "$journal" "$changed" || fail "the journal is not the changed list: $(od -c "$journal" | head)"
echo "killed: the journal holds the change the kill did not let the close save"

# The next start asks before its main window opens: a box titled "Wendrel".
"$exe" >"$work/program.log" 2>&1 &
program=$!
box="$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrel$' | head -n 1)"
[ -n "$box" ] || fail "the next start did not ask about the journal"
xdotool search --onlyvisible --name '^Wendrel for Windows' >/dev/null &&
    fail "the main window opened before the question was answered"
xdotool windowfocus --sync "$box"
xdotool key Escape

copy=""
for _ in $(seq 100); do
    for file in "$work"/data/wendrel/Wendrel-*.dat; do
        [ -f "$file" ] && copy="$file"
    done
    [ -n "$copy" ] && break
    sleep 0.1
done
[ -n "$copy" ] || fail "no rescue copy after the journal was declined"
holds "$copy" "$changed" || fail "the rescue copy is not the journal's list: $(od -c "$copy" | head)"
[ -e "$journal" ] && fail "the journal is still there after it was kept as a rescue copy"
# The notice that names the copy comes next, then the main window.
notice="$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrel$' | head -n 1)"
[ -n "$notice" ] || fail "the rescue copy was not named"
xdotool windowfocus --sync "$notice"
xdotool key Return
main="$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrel for Windows' | head -n 1)"
[ -n "$main" ] || fail "the main window did not appear after the notice"
kill -TERM "$program"
wait "$program"
code=$?
program=""
[ "$code" = 0 ] || fail "the program ended with $code"
holds Wendrel.dat "$original" || fail "the file's list did not stay"
echo "killed: the next start asked, kept the journal as a rescue copy and named it"
