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
# shellcheck source=tests/support/screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen.sh"
exe="$1"
work="$(mktemp -d)"
xvfb="" program=""
cleanup() {
    [ -n "$program" ] && kill -9 "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill -9 "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "lost display: $*" >&2; [ -s "$work/program.log" ] && tail -n 20 "$work/program.log" >&2; exit 1; }

command -v import >/dev/null || fail "ImageMagick's import is missing: it reads the list's rows"

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
expected=$'1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r'

# The list's second row (client 4..184 x 44..53, inside its 18 pixel high row below the grid's
# top at 20): Taro's white row until Hanako, the selected one, moves into it.
second_row="180x10+4+44"
row_picture() { import -window "$1" -crop "$second_row" +repage rgb:- 2>/dev/null | md5sum; }
row_painted() {
    [ "$(import -window "$1" -crop "$second_row" +repage -depth 8 txt:- 2>/dev/null |
        grep -ci '#FFFFFF ')" -gt 0 ]
}
row_changed() { [ "$(row_picture "$1")" != "$2" ]; }
program_ended() { ! kill -0 "$program" 2>/dev/null; }

# Runs the program in $work/run on the list Hanako, Taro, moves Hanako down, runs `$1` and
# kills the X server; leaves the program's exit code in $code.
run_and_lose_display() {
    mkdir -p "$work/run" && cd "$work/run" || fail "no working folder"
    printf '1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n' >Wendrel.dat

    # A display number nobody uses; Xvfb says which one it took.
    rm -f "$work/display"
    exec 3>"$work/display"
    # A black screen: a window shows white only once the program has painted it.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    xvfb_up() {
        [ -s "$work/display" ] && return 0
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
        return 1
    }
    wait_until 60 xvfb_up || fail "Xvfb did not say its display within 60 s"
    export DISPLAY=":$(head -n 1 "$work/display")"

    "$exe" >"$work/program.log" 2>&1 &
    program=$!
    main="$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrel for Windows' | head -n 1)"
    [ -n "$main" ] || fail "the main window did not appear"

    # "データ" at client (392 + 32, 44 + 12) of the main window opens the list.
    list=""
    for _ in 1 2 3; do
        click "$main" 424 56
        list="$(timeout 10 xdotool search --sync --onlyvisible --name '^Wendrel : データ選択$' | head -n 1)"
        [ -n "$list" ] && break
    done
    [ -n "$list" ] || fail "the list did not open"
    # "↓" at client (280 + 15, 84 + 12) of the list moves the first person, Hanako, down; the
    # program has done so once the second row shows her.
    wait_until 60 row_painted "$list" || fail "the list's second row was not painted within 60 s"
    before="$(row_picture "$list")"
    click "$list" 295 96
    wait_until 60 row_changed "$list" "$before" ||
        fail "the list's second row did not change within 60 s of the click on ↓"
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
