# SPDX-License-Identifier: MIT
# Steps the smoke scripts share, sourced by them: a folder of their own that is HOME and holds
# every XDG folder, removed at the end with the processes they started; a virtual X server of
# its own, and the real program started on it with the list's first person moved down through
# the real windows. The caller sets `exe` and `smoke_name` (the prefix of its messages).

work="$(mktemp -d)"
xvfb="" program=""
cleanup() {
    [ -n "$program" ] && kill -9 "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill -9 "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$smoke_name: $*" >&2; [ -s "$work/program.log" ] && tail -n 20 "$work/program.log" >&2; exit 1; }

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" && sleep 0.3 && xdotool click 1
}

# Starts Xvfb on a display number nobody uses (Xvfb says which one it took) and exports DISPLAY.
start_display() {
    rm -f "$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not say its display within 10 s"
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# Starts the program in the current folder and moves its first person down with the list's "↓".
start_and_move_first_person_down() {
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
    # "↓" at client (280 + 15, 84 + 12) of the list moves the first person down.
    click "$list" 295 96
}
