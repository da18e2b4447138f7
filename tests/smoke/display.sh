# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Steps the smoke scripts share, sourced by them: a folder of their own that is HOME and holds
# every XDG folder, removed at the end with the processes they started; a virtual X server of
# its own, and the real program started on it with the list's first person moved down through
# the real windows. The caller sets `exe` and `smoke_name` (the prefix of its messages).
# shellcheck source=tests/support/screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen.sh"

work="$(mktemp -d)"
program=""
cleanup() {
    [ -n "$program" ] && kill -9 "$program" 2>/dev/null
    for pid in "${xvfbs[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$smoke_name: $*" >&2; [ -s "$work/program.log" ] && tail -n 20 "$work/program.log" >&2; exit 1; }

command -v import >/dev/null || fail "ImageMagick's import is missing: it reads the list's rows"

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Starts a virtual X server of the script's own and exports DISPLAY; $xvfb is its process.
start_display() {
    start_xvfb ""
    xvfb="${xvfbs[-1]}"
    export DISPLAY="$display"
}

# The list's second row (client 4..184 x 44..53, inside its 18 pixel high row below the grid's
# top at 20): the white row of the second person until the first, the selected one, moves into it.
second_row="180x10+4+44"
row_picture() { import -window "$1" -crop "$second_row" +repage rgb:- 2>/dev/null | md5sum; }
row_painted() {
    [ "$(import -window "$1" -crop "$second_row" +repage -depth 8 txt:- 2>/dev/null |
        grep -ci '#FFFFFF ')" -gt 0 ]
}
row_changed() { [ "$(row_picture "$1")" != "$2" ]; }

# Starts the program in the current folder and moves its first person down with the list's "↓";
# returns once the list shows the move, that is once the program has made it.
start_and_move_first_person_down() {
    "$exe" >"$work/program.log" 2>&1 &
    program=$!
    main="$(window '^Wendrel for Windows')"
    [ -n "$main" ] || fail "the main window did not appear"

    # "データ" at client (392 + 32, 44 + 12) of the main window opens the list.
    list=""
    for _ in 1 2 3; do
        click "$main" 424 56
        list="$(timeout 10 xdotool search --sync --onlyvisible --name '^Wendrel : データ選択$' | head -n 1)"
        [ -n "$list" ] && break
    done
    [ -n "$list" ] || fail "the list did not open"
    # "↓" at client (280 + 15, 84 + 12) of the list moves the first person down.
    wait_until 60 row_painted "$list" || fail "the list's second row was not painted within 60 s"
    local before
    before="$(row_picture "$list")"
    click "$list" 295 96
    wait_until 60 row_changed "$list" "$before" ||
        fail "the list's second row did not change within 60 s of the click on ↓"
}
