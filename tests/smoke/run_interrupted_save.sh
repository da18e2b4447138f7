#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A save killed between its temporary name and the rename, for real: strace kills the program
# at the rename (or, for the command line, sends SIGTERM right after the name is made).
# - the window program's list: the killed session end leaves Wendrel.dat.XXXXXX, the new list,
#   which the recovery journal holds too; the next start asks about the journal once, removes
#   the leftover, and, the journal declined, names its rescue copy; nothing is left beside the
#   list;
# - the window program's settings: the leftover !Ostane.ini.XXXXXX is removed by the next start;
# - the command line's -o: SIGTERM right after the naming leaves nothing but the old file.
# Skipped (77) without strace. The window program runs on a virtual X server of its own.
set -uo pipefail
exe="$1"
if ! command -v strace >/dev/null; then
    echo "interrupted save: strace is not installed (scripts/install-deps.sh installs it); skipped"
    exit 77
fi
work="$(mktemp -d)"
program=""
# shellcheck source=tests/support/screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen.sh"
cleanup() {
    for pid in $program "${xvfbs[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "interrupted save: $*" >&2
    [ -s "$work/program.log" ] && tail -n 8 "$work/program.log" >&2
    exit 1
}

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$work/run" && cd "$work/run" || fail "no working folder"
# As $(cat) gives them: without the last line feed.
original=$'1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r'
moved=$'1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r'
printf '%s\n' "$original" >Wendrel.dat

# The command line first: it needs no display.
printf 'old' >out.txt
strace -f -o "$work/cli.trace" -e trace=linkat,rename -e inject=linkat:signal=TERM \
    "$exe" values --birthday 1990-10-02 --days 3 -o out.txt >/dev/null 2>"$work/program.log"
grep -q 'linkat(.*"out.txt\.' "$work/cli.trace" ||
    fail "the command line named no temporary file: $(tail -n 3 "$work/cli.trace")"
grep -q "killed by SIGTERM" "$work/cli.trace" || fail "the command line was not ended by SIGTERM"
[ "$(ls -A | tr '\n' ' ')" = "Wendrel.dat out.txt " ] || fail "-o left $(ls -A)"
[ "$(cat out.txt)" = old ] || fail "-o replaced the file although the signal came first"
rm out.txt
echo "interrupted save: SIGTERM during -o leaves the old file and nothing else"

start_xvfb 1
export DISPLAY="$display"

# Starts the program, under strace killing it at its rename number $2 when $1 says so; sets
# $program to the program's own process.
start() {
    if [ "$1" = killed-at-rename ]; then
        strace -f -o "$work/window.trace" -e trace=rename -e inject=rename:signal=KILL:when="$2" \
            "$exe" >"$work/program.log" 2>&1 &
        program=$!
    else
        "$exe" >"$work/program.log" 2>&1 &
        program=$!
    fi
}
end() {
    local pid
    # The program is strace's child when it runs under strace.
    pid="$(pgrep -P "$program" || echo "$program")"
    kill -TERM "$pid"
    wait "$program"
    code=$?
    program=""
}

# The list: moved through the real list window, then a session end killed at the rename. The
# move's recovery journal is the first rename, the close's save of the list the second.
start killed-at-rename 2
main="$(window '^Wendrel for Windows')"
[ -n "$main" ] || fail "the main window did not appear"
click "$main" 424 56
list="$(window '^Wendrel : データ選択$')"
[ -n "$list" ] || fail "the list did not open"
click "$list" 295 96
click "$list" 280 192
gone '^Wendrel : データ選択$' || fail "the list did not close"
end
[ "$code" = 137 ] || fail "the program was not killed at the rename (exit $code)"
grep 'rename(' "$work/window.trace" | tail -n 1 | grep -q ', "Wendrel.dat")' ||
    fail "the rename killed was not the list's: $(grep 'rename(' "$work/window.trace")"
leftovers=(Wendrel.dat.??????)
[ "${#leftovers[@]}" = 1 ] && [ -f "${leftovers[0]}" ] || fail "no single leftover: $(ls -A)"
[ "$(cat "${leftovers[0]}")" = "$moved" ] || fail "the leftover is not the new list"
[ "$(cat Wendrel.dat)" = "$original" ] || fail "the list changed although its save was killed"

# The recovery journal holds the list the killed save was writing: the next start asks about
# it (once: the leftover of the same list goes); declined, it becomes a rescue copy that a
# notice names; the notice closes with its key.
journals=("$XDG_STATE_HOME"/wendrel/*.dat)
[ "${#journals[@]}" = 1 ] && [ "$(cat "${journals[0]}")" = "$moved" ] ||
    fail "the journal does not hold the list the save was writing"
start plain
question="$(window '^Wendrel$')"
[ -n "$question" ] || fail "the next start did not ask about the journal"
xdotool windowfocus --sync "$question"
xdotool key Escape
# The copy is made once the question is answered; the notice, titled alike, comes after it.
for _ in $(seq 300); do
    compgen -G "$XDG_DATA_HOME/wendrel/Wendrel-*.dat" >/dev/null && break
    sleep 0.1
done
notice="$(window '^Wendrel$')"
[ -n "$notice" ] || fail "the next start named no rescue copy"
click "$notice" 20 20
xdotool key Return
[ -n "$(window '^Wendrel for Windows')" ] || fail "the main window did not appear after the notice"
copies=("$XDG_DATA_HOME"/wendrel/Wendrel-*.dat)
[ "${#copies[@]}" = 1 ] && [ -f "${copies[0]}" ] || fail "no single rescue copy: $(ls -A "$XDG_DATA_HOME/wendrel")"
[ "$(cat "${copies[0]}")" = "$moved" ] || fail "the rescue copy is not the list the save was writing"
grep -qxF "$(basename "${copies[0]}")" "$XDG_DATA_HOME/wendrel/.announced" ||
    fail "the rescue copy was not noted as named"
[ "$(ls -A | tr '\n' ' ')" = "Wendrel.dat " ] || fail "the start left $(ls -A)"
end
[ "$code" = 0 ] || fail "the program ended with $code"
echo "interrupted save: the list a killed save left became a rescue copy, named at the next start"

# The settings: a first save (no file yet) killed at the rename.
export XDG_CONFIG_HOME="$work/config-killed"
# Nothing changed the list: no journal, and the settings' save is the first rename.
start killed-at-rename 1
[ -n "$(window '^Wendrel for Windows')" ] || fail "the main window did not appear"
end
[ "$code" = 137 ] || fail "the program was not killed at the settings' rename (exit $code)"
leftovers=("$XDG_CONFIG_HOME"/'!Ostane.ini'.??????)
[ "${#leftovers[@]}" = 1 ] && [ -f "${leftovers[0]}" ] || fail "no settings leftover: $(ls -A "$XDG_CONFIG_HOME")"
start plain
[ -n "$(window '^Wendrel for Windows')" ] || fail "the main window did not appear"
[ -e "${leftovers[0]}" ] && fail "the start left the settings leftover"
end
[ "$code" = 0 ] || fail "the program ended with $code"
[ "$(ls -A "$XDG_CONFIG_HOME")" = '!Ostane.ini' ] || fail "the settings folder holds $(ls -A "$XDG_CONFIG_HOME")"
echo "interrupted save: the settings file a killed save left was removed at the next start"
