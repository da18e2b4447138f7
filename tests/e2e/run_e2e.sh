#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end test of the INSTALLED program, used as a person uses it: on a virtual X display
# with a window manager, started the way its desktop entry says, in a working folder holding a
# person list of two (Shift-JIS, CR LF). Real mouse clicks and key strokes open the list, add a
# third person through the entry dialog, and close the main window through the window manager
# (Alt+F4). Then the data file must hold the two old lines byte for byte and the new one after
# them, each ending in CR LF.
#
# Usage: run_e2e.sh (--build BUILD_DIR | --prefix PREFIX) [--screenshot FILE] [--log-dir DIR]
#   --build       install BUILD_DIR into a temporary prefix first (cmake --install)
#   --prefix      use an installed tree (the prefix, e.g. an unpacked package's usr/)
#   --screenshot  store the main window (with its frame) as a PNG here
#   --log-dir     keep the screenshots of every step and the program's output here
# Exit code 77 (skipped) when xvfb-run, openbox or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

build="" prefix="" screenshot="" logdir="" cmake_cmd="${CMAKE:-cmake}"
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build="$2"; shift 2 ;;
    --prefix) prefix="$2"; shift 2 ;;
    --screenshot) screenshot="$2"; shift 2 ;;
    --log-dir) logdir="$2"; shift 2 ;;
    --cmake) cmake_cmd="$2"; shift 2 ;;
    *) fail "unknown argument '$1' (see the usage at the top of $0)" ;;
    esac
done
[ -n "$build" ] || [ -n "$prefix" ] || fail "give --build BUILD_DIR or --prefix PREFIX"

for tool in xvfb-run openbox xdotool; do
    command -v "$tool" >/dev/null ||
        skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if [ -n "$build" ]; then
    prefix="$tmp/prefix"
    "$cmake_cmd" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
        cat "$tmp/install.log" >&2
        fail "cmake --install $build --prefix $prefix failed"
    }
fi
[ -d "$prefix" ] || fail "no installed tree at $prefix"
prefix="$(cd "$prefix" && pwd)"
desktop="$prefix/share/applications/org.wendrel.Wendrel.desktop"
[ -f "$desktop" ] || fail "no installed desktop entry at $desktop"
[ -n "$logdir" ] || logdir="$tmp/log"
mkdir -p "$logdir"
logdir="$(cd "$logdir" && pwd)"
rm -f "$logdir"/*.png "$logdir"/*.log

# The user's world: an empty home, and the folder the program is started in.
home="$tmp/home"
work="$tmp/work"
mkdir -p "$home" "$work"

# Two persons; the first has a Japanese name, 山田太郎 in Shift-JIS.
yamada=$'\x8e\x52\x93\x63\x91\xbe\x98\x59'
printf '%s\r\n' "1990/10/02,1,$yamada" "1985/04/01,2,Hanako" >"$work/Wendrel.dat"
# What the entry dialog adds: the name and Class typed, the birthday of the current person
# (the first one) one year later, set with the Up key in the date field.
printf '%s\r\n' "1990/10/02,1,$yamada" "1985/04/01,2,Hanako" "1991/10/02,3,Suzuki Ichiro" \
    >"$tmp/expected.dat"

session_env=(
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$tmp/runtime"
    E2E_PREFIX="$prefix" E2E_WORK="$work" E2E_LOG="$logdir" E2E_SCREENSHOT="$screenshot"
    E2E_TMP="$tmp"
)
mkdir -m 700 "$tmp/runtime"

# xvfb-run -a can lose a race for a display number against another X server starting at the
# same moment; the session then never starts, and trying again is the cure.
started=""
for attempt in 1 2 3; do
    rm -f "$tmp/session-started"
    set +e
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "${session_env[@]}" \
        xvfb-run -a -e "$tmp/xvfb.log" -s "-screen 0 1024x768x24 -dpi 96 -nolisten tcp" \
        bash "$E2E_DIR/user_session.sh"
    rc=$?
    set -e
    [ -e "$tmp/session-started" ] && { started=1; break; }
    say "the virtual display did not start (attempt $attempt, exit code $rc); trying again"
    cat "$tmp/xvfb.log" >&2 2>/dev/null || true
    sleep 2
done
[ -n "$started" ] || fail "could not start a virtual X display with xvfb-run"
if [ "$rc" -ne 0 ]; then
    say "screenshots and program output of the failed run are in $logdir"
    exit "$rc"
fi

# The person list after the close: the old lines untouched, the new line last, CR LF each.
if ! cmp -s "$tmp/expected.dat" "$work/Wendrel.dat"; then
    echo "expected data file bytes:" >&2
    od -c "$tmp/expected.dat" >&2
    echo "actual data file bytes:" >&2
    od -c "$work/Wendrel.dat" >&2 || echo "(no data file)" >&2
    fail "the data file after adding a person is not as expected"
fi
grep -q "^SaveOption=0" "$home/.config/!Ostane.ini" 2>/dev/null ||
    fail "the settings file was not written at close ($home/.config/!Ostane.ini)"
say "a person added through the windows reached the data file; the program closed cleanly"
