#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real `wendrel` program as a user runs it from a shell with no display: results and exit
# codes, no Qt Widgets or Gui library loaded (the dynamic loader's own account), the calendar
# file read by a real iCalendar parser, and nothing written to the list or the settings.
# Without arguments it hands over to the window program, which then says there is no display.
# Usage: check_program.sh PATH_TO_WENDREL
set -uo pipefail
exe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "check_program: FAILED: $*" >&2; exit 1; }

printf '1990/10/02,1,\x8eR\x93c\r\n' >Wendrel.dat # "山田" in CP932
before="$(sha256sum Wendrel.dat)"

out="$("$exe" values 山田 --from 1999-10-02 --days 1 --format csv)" || fail "values exited $?"
[ "$out" = $'date,daysLived,intellectualPercent,emotionalPercent,physicalPercent\n1999-10-02,3287,-61.8,62.3,-52.0' ] ||
    fail "values gave: $out"

# The loader's list of every library it loads: Qt Core, and neither Gui nor Widgets.
LD_DEBUG=libs "$exe" critical 山田 --days 365 >/dev/null 2>"$work/loader.log" ||
    fail "critical exited $?"
grep -q 'libQt6Core' "$work/loader.log" || fail "the loader log names no Qt Core (no evidence)"
if grep -E 'calling init: .*libQt6(Gui|Widgets)' "$work/loader.log"; then
    fail "the command line loaded Qt Gui or Widgets"
fi
# `wendrel` itself only hands over: it links no Qt at all, so starting the window costs one exec
# of a small program before the window program.
if command -v ldd >/dev/null && ldd "$exe" | grep -E 'libQt6'; then
    fail "the program links Qt"
fi

"$exe" -qwindowtitle X >/dev/null 2>"$work/err"
rc=$?
[ "$rc" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "a Qt option gave exit $rc: $(cat "$work/err")"

"$exe" export-ics 山田 --from 2024-01-01 --days 366 -o cal.ics || fail "export-ics exited $?"
# Debian's python3-icalendar lives with the system's python3, which another python3 on PATH
# may hide.
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import icalendar' 2>/dev/null; then
        python="$candidate"
        break
    fi
done
[ -n "$python" ] || fail "python3-icalendar is missing (scripts/install-deps.sh installs it)"
"$python" - cal.ics <<'PY' || fail "the calendar file did not parse as expected"
import datetime, sys
import icalendar
raw = open(sys.argv[1], "rb").read()
assert raw.endswith(b"\r\n") and b"\n" not in raw.replace(b"\r\n", b""), "line ends are not CR LF"
assert all(len(line) <= 75 for line in raw.split(b"\r\n")), "a line is longer than 75 octets"
cal = icalendar.Calendar.from_ical(raw)
events = cal.walk("VEVENT")
assert len(events) > 40, len(events)
uids = [str(e["UID"]) for e in events]
assert len(set(uids)) == len(uids), "UIDs repeat"
for e in events:
    start = e.decoded("DTSTART")
    assert type(start) is datetime.date, start
    assert e.decoded("DTEND") - start == datetime.timedelta(days=1)
    assert str(e["SUMMARY"]).startswith("山田 様 "), str(e["SUMMARY"])
    assert "DTSTAMP" in e
# Each event's cycles, checked against the zero crossings computed here.
birth = datetime.date(1990, 10, 2)
for e in events:
    n = (e.decoded("DTSTART") - birth).days
    crossing = [p for p in (33, 28, 23) if (2 * n) % p == 0 or (2 * n - 1) % p == 0]
    names = {33: "知性", 28: "感情", 23: "身体"}
    for p in crossing:
        assert names[p] in str(e["SUMMARY"]), (n, str(e["SUMMARY"]))
print("check_program: %d events parsed" % len(events))
PY

# The secondary cycles, days where three or more meet: each title names the cycles crossing that
# day, computed here, and how many they are.
"$exe" export-ics 山田 --from 1990-10-02 --days 36525 --cycles all --at-least 3 -o all.ics ||
    fail "export-ics --cycles all exited $?"
"$python" - all.ics <<'PY' || fail "the calendar of every cycle did not parse as expected"
import datetime, sys
import icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
events = cal.walk("VEVENT")
birth = datetime.date(1990, 10, 2)
cycles = [(33, "知性"), (28, "感情"), (23, "身体"), (38, "直感"), (43, "美的"), (48, "認識"),
          (53, "精神")]
multiples = {3: "三重", 4: "四重", 5: "五重", 6: "六重", 7: "七重"}
expected = []
for n in range(36525):
    names = [name for p, name in cycles if (2 * n) % p == 0 or (2 * n - 1) % p == 0]
    if len(names) >= 3:
        expected.append((birth + datetime.timedelta(days=n),
                         "山田 様 %sの要注意日（%s）" % (multiples[len(names)], "・".join(names))))
got = [(e.decoded("DTSTART"), str(e["SUMMARY"])) for e in events]
assert got == expected, (got[:3], expected[:3])
assert any("七重" in title for _, title in got) and any("四重" in title for _, title in got)
print("check_program: %d events of every cycle parsed" % len(events))
PY

# -o to what is not a file: written in place, never replaced. The program's own standard output
# through a link of this folder (as /dev/stdout is one), and a FIFO a background reader drains.
expected="$("$exe" values 山田 --from 1999-10-02 --days 3)" || fail "values exited $?"
ln -s /proc/self/fd/1 to-stdout
out="$("$exe" values 山田 --from 1999-10-02 --days 3 -o to-stdout | cat)" ||
    fail "-o to standard output exited $?"
[ "$out" = "$expected" ] || fail "-o to standard output gave: $out"
mkfifo fifo
cat fifo >from-fifo &
"$exe" values 山田 --from 1999-10-02 --days 3 -o fifo || fail "-o to a FIFO exited $?"
wait
[ -p fifo ] || fail "the FIFO was replaced"
[ "$(cat from-fifo)" = "$expected" ] || fail "the FIFO's reader got: $(cat from-fifo)"
"$exe" values 山田 -o '' 2>"$work/err"
rc=$?
[ "$rc" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "-o '' gave exit $rc: $(cat "$work/err")"

[ "$(sha256sum Wendrel.dat)" = "$before" ] || fail "Wendrel.dat changed"
[ ! -e "$work/config" ] || fail "a settings folder was made: $(ls -R "$work/config")"

# No arguments: the window program takes over and, with no display, says so.
"$exe" >/dev/null 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] && grep -q 'no display found' "$work/err" ||
    fail "without arguments the window program did not start (exit $rc: $(cat "$work/err"))"
echo "check_program: the command line runs without a display and without Qt Widgets"
