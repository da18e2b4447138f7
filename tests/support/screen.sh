# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the scripts that drive the real program on a virtual X display (tests/smoke,
# tests/e2e): a click as a hand gives it, and a bounded wait for a state. Sourced, not run.

# A left click at client position X, Y of a window: the pointer moves there first, as a hand
# would, so the control sees it enter before the press (the server keeps the events in order).
click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Runs the command until it succeeds; fails after SECONDS. The bound only ends a wait for a state
# that never comes.
wait_until() { # seconds command...
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $until ] || return 1
        sleep 0.1
    done
}

# Every virtual X server started here, for the caller's clean-up.
xvfbs=()

# Starts a virtual X server on a display number nobody uses (Xvfb says which one it took) and
# sets $display to it (":N"). Its screen is black: a window shows white only once the program has
# painted it. Expects $work (the caller's folder) and a function fail.
start_xvfb() { # name
    local said="$work/display$1" log="$work/xvfb$1.log" pid
    rm -f "$said"
    exec 3>"$said"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp >"$log" 2>&1 &
    pid=$!
    xvfbs+=("$pid")
    exec 3>&-
    xvfb_said() {
        [ -s "$said" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$log")"
        return 1
    }
    wait_until 60 xvfb_said || fail "Xvfb did not say its display within 60 s"
    display=":$(head -n 1 "$said")"
}

# Waits until a window whose name matches the pattern shows on $DISPLAY; prints its id.
window() { # name-regex
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Waits until no window whose name matches the pattern shows; false after 30 s.
gone() { # name-regex
    no_window_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
    wait_until 30 no_window_named "$1"
}
