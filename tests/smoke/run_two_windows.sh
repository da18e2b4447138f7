#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two window programs on one folder, ended in the same moment as a session end ends them. Each
# runs on a virtual X server of its own (so that neither covers the other's windows) in one
# folder holding three persons A, B, C; the first moves A down once (B A C), the second twice
# (B C A), through the real list window; then one `kill -TERM` ends both. The saves must be
# one step after the other: the list saved second is in Wendrel.dat and the first beside it
# as Wendrel.dat.bak, the second says so on standard error, both end with 0 and no lock is
# left. Repeated, since a lost list shows only when the saves meet. The second program shows
# a notice at start that the list is open elsewhere; the first shows none.
set -uo pipefail
exe="$1"
runs="${2:-12}"
work="$(mktemp -d)"
programs=()
# shellcheck source=tests/support/screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen.sh"
cleanup() {
    for pid in "${programs[@]}" "${xvfbs[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "two windows: $*" >&2
    for log in "$work"/p1.log "$work"/p2.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 5 "$log" >&2; }
    done
    exit 1
}

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# As $(cat) gives them: without the last line feed.
start=$'1990/01/01,1,A\r\n1990/01/02,1,B\r\n1990/01/03,1,C\r'
once=$'1990/01/02,1,B\r\n1990/01/01,1,A\r\n1990/01/03,1,C\r'
twice=$'1990/01/02,1,B\r\n1990/01/03,1,C\r\n1990/01/01,1,A\r'

start_xvfb 1
d1="$display"
start_xvfb 2
d2="$display"

# Moves the first person down $2 times in the program on display $1, then leaves the list
# with "中 止": once the list is gone, every click before has been handled.
move_first_down() {
    local main list
    main="$(DISPLAY="$1" window '^Wendrel for Windows')"
    [ -n "$main" ] || fail "the main window did not appear on $1"
    # "データ" at client (392 + 32, 44 + 12) of the main window opens the list.
    DISPLAY="$1" click "$main" 424 56
    list="$(DISPLAY="$1" window '^Wendrel : データ選択$')"
    [ -n "$list" ] || fail "the list did not open on $1"
    # "↓" at (280 + 15, 84 + 12) moves the selected person down; the selection follows it.
    for _ in $(seq "$2"); do DISPLAY="$1" click "$list" 295 96; done
    # "中 止" at (248 + 32, 180 + 12) goes back to the main window; the moves stay.
    DISPLAY="$1" click "$list" 280 192
    DISPLAY="$1" gone '^Wendrel : データ選択$' || fail "the list did not close on $1"
}

# Starts the second program on its display and waits for its notice that the list is open
# elsewhere.
start_second() {
    DISPLAY="$d2" "$exe" >"$work/p2.log" 2>&1 &
    programs+=($!)
    notice="$(DISPLAY="$d2" window '^Wendrel$')"
    [ -n "$notice" ] || fail "the second program said nothing about the list open elsewhere"
}

run() {
    rm -rf "$work/run" && mkdir -p "$work/run" && cd "$work/run" || fail "no working folder"
    printf '%s\n' "$start" >Wendrel.dat
    programs=()
    DISPLAY="$d1" "$exe" >"$work/p1.log" 2>&1 &
    programs+=($!)
    [ -n "$(DISPLAY="$d1" window '^Wendrel for Windows')" ] || fail "the first program did not start"
    start_second
    "$1"
}

both_change_and_end_together() {
    # The notice box closes with its button's key.
    DISPLAY="$d2" click "$notice" 20 20
    DISPLAY="$d2" xdotool key Return
    DISPLAY="$d2" gone '^Wendrel$' || fail "the notice did not close"
    DISPLAY="$d1" xdotool search --onlyvisible --name '^Wendrel$' >/dev/null &&
        fail "the first program showed a box"
    move_first_down "$d1" 1
    move_first_down "$d2" 2
    kill -TERM "${programs[0]}" "${programs[1]}"
    wait "${programs[0]}" || fail "the first program ended with $?"
    wait "${programs[1]}" || fail "the second program ended with $?"
    local saved kept
    saved="$(cat Wendrel.dat)" kept="$(cat Wendrel.dat.bak 2>/dev/null)"
    { [ "$saved" = "$once" ] && [ "$kept" = "$twice" ]; } ||
        { [ "$saved" = "$twice" ] && [ "$kept" = "$once" ]; } ||
        fail "run $k: not one list in Wendrel.dat and the other in Wendrel.dat.bak:
$(ls -la) $(od -c Wendrel.dat | head -n 4)"
    [ "$(ls -A | tr '\n' ' ')" = "Wendrel.dat Wendrel.dat.bak " ] || fail "run $k left $(ls -A)"
    [ "$(cat "$work/p1.log" "$work/p2.log" | grep -c "Wendrel.dat.bak に残し\|kept in Wendrel.dat.bak")" = 1 ] ||
        fail "run $k: the list kept beside the file was not told once"
}
for k in $(seq "$runs"); do
    run both_change_and_end_together
done
echo "two windows: the second program said that the list is open in another, the first did not"
echo "two windows: $runs of $runs runs ended together keep both lists, the second beside the file"
