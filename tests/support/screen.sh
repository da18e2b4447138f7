# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the scripts that drive the real program on a virtual X display (tests/smoke,
# tests/e2e): a click as a hand gives it, and a bounded wait for a state. Sourced, not run.

# A left click at client position X, Y of a window: the pointer moves there first, as a hand
# would, so the control sees it enter before the press (the server keeps the events in order).
click() { # window x y
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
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
