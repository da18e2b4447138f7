# SPDX-License-Identifier: MIT
# For the smoke scripts that drive the real program on virtual X servers of their own; sourced.
# Expects $work (the script's folder) and a function fail. Every Xvfb started goes to $xvfbs
# for the script's clean-up.
xvfbs=()

# Starts a virtual X server on a display nobody uses and sets $display to it (":N").
start_xvfb() {
    local said="$work/display$1"
    exec 3>"$said"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb$1.log" 2>&1 &
    xvfbs+=($!)
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$said" ] && break
        sleep 0.1
    done
    [ -s "$said" ] || fail "Xvfb did not say its display within 10 s"
    display=":$(head -n 1 "$said")"
}

# Waits until a window whose name matches $1 shows on $DISPLAY; prints its id.
window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# Waits until no window whose name matches $1 shows; false after 30 s.
gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# A click at client position ($2, $3) of window $1.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
