#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X display, waits until its main window is mapped, then
# ends it as a session ending would (SIGTERM) and expects the normal close: exit code 0 and the
# settings file written.
set -euo pipefail
exe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# Everything the program writes stays here, whatever the shell that runs the test has set; and
# the window opens on the virtual display, not on a Wayland desktop the shell may know.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
cat > "$work/check.sh" <<'INNER'
set -uo pipefail
"$1" & pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name "Wendrel for Windows" >/dev/null; then
    echo "main window did not appear" >&2; kill -9 "$pid"; exit 1
fi
kill -TERM "$pid"
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc" >&2; exit 1; }
grep -q "SaveOption=0" "$HOME/config/!Ostane.ini" || { echo "settings not written at close" >&2; exit 1; }
echo "smoke: window shown and closed cleanly"
INNER
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/check.sh" "$exe"
