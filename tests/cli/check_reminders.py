#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The reminders of `export-ics --remind HH:MM --remind-days N` as real calendar programs see them.

  parse     read by python3-icalendar: one display alarm an event, its summary as the text, and
            the moment it rings (the event's day at midnight plus the trigger) on the day and at
            the time asked for, for a table of times and days
  khal      imported into khal in a folder of our own: every event there, with an alarm exactly
            where the export carries one
  calcurse  imported into calcurse in a folder of our own: every event there, nothing skipped

Usage: check_reminders.py PATH_TO_WENDREL_CLI parse|khal|calcurse
Exit 77 (skipped) when khal or calcurse is not installed.
"""
import contextlib
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
exe = os.path.abspath(sys.argv[1])
mode = sys.argv[2]
failures = []

BIRTHDAY = "1990-10-02"
FROM = "2024-01-01"
DAYS = 60


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def export(folder, *options):
    path = os.path.join(folder, "cal-%d.ics" % len(os.listdir(folder)))
    done = subprocess.run([exe, "export-ics", "--birthday", BIRTHDAY, "--from", FROM, "--days",
                           str(DAYS), *options, "-o", path], cwd=folder, capture_output=True)
    if done.returncode != 0:
        raise SystemExit("wendrel export-ics %s exited %d: %s" % (
            " ".join(options), done.returncode, done.stderr.decode("utf-8", "replace")))
    return path


# The critical days of the range, from the zero crossings of the three cycles computed here.
def critical_days():
    birth = datetime.date.fromisoformat(BIRTHDAY)
    first = datetime.date.fromisoformat(FROM)
    days = []
    for i in range(DAYS):
        day = first + datetime.timedelta(days=i)
        n = (day - birth).days
        if any((2 * n) % p == 0 or (2 * n - 1) % p == 0 for p in (33, 28, 23)):
            days.append(day)
    return days


# The options, and the time and days before that the alarm is expected at.
REMINDERS = [
    (["--remind", "09:00"], (9, 0), 0),
    (["--remind", "08:30", "--remind-days", "1"], (8, 30), 1),  # the day before at 08:30
    (["--remind-days", "2"], (9, 0), 2),  # 09:00 when no time is given
    (["--remind", "0:05"], (0, 5), 0),
    (["--remind", "00:00"], (0, 0), 0),  # at the event's very start
    (["--remind", "00:00", "--remind-days", "1"], (0, 0), 1),  # a whole day before
    (["--remind", "23:59", "--remind-days", "365"], (23, 59), 365),
    (["--remind=12:00", "--remind-days=7"], (12, 0), 7),
]

# An RFC 5545 duration as the program writes it: days, then hours and minutes, none of them
# zero or with a leading zero, hours below 24 and minutes below 60; zero is PT0S.
CANONICAL = re.compile(r"^-?P(?!$)(?:([1-9]\d*)D)?(?:T(?!$)(?:([1-9]|1\d|2[0-3])H)?(?:([1-9]|[1-5]\d)M)?)?$")


def unfolded_lines(raw):
    return raw.replace(b"\r\n ", b"").decode("utf-8").split("\r\n")


def check_parse():
    try:
        import icalendar
    except ImportError:
        # Debian's python3-icalendar lives with the system's python3, which another python3 on
        # PATH may hide.
        if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != \
                os.path.realpath("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
        raise SystemExit("python3-icalendar is missing (scripts/install-deps.sh installs it)")
    expected_days = critical_days()
    with tempfile.TemporaryDirectory() as folder:
        plain = open(export(folder), "rb").read()
        check(b"VALARM" not in plain, "an export without --remind has an alarm")
        for options, (hour, minute), before in REMINDERS:
            what = " ".join(options)
            raw = open(export(folder, *options), "rb").read()
            check(all(len(line) <= 75 for line in raw.split(b"\r\n")),
                  "%s: a line is longer than 75 octets" % what)
            # The alarms are all the file gains: without them it is the plain export.
            without = re.sub(rb"BEGIN:VALARM\r\n.*?END:VALARM\r\n", b"", raw, flags=re.S)
            check(re.sub(rb"DTSTAMP:\w+", b"", without) == re.sub(rb"DTSTAMP:\w+", b"", plain),
                  "%s: the file differs from the plain export beyond its alarms" % what)
            triggers = [line[len("TRIGGER:"):] for line in unfolded_lines(raw)
                        if line.startswith("TRIGGER")]
            check(triggers and all(CANONICAL.match(t) or t == "PT0S" for t in triggers),
                  "%s: triggers %r" % (what, sorted(set(triggers))))

            events = icalendar.Calendar.from_ical(raw).walk("VEVENT")
            check([e.decoded("DTSTART") for e in events] == expected_days,
                  "%s: events on %r" % (what, [e.decoded("DTSTART") for e in events]))
            for event in events:
                day = event.decoded("DTSTART")
                alarms = [c for c in event.subcomponents if c.name == "VALARM"]
                if not check(len(alarms) == 1, "%s, %s: %d alarms" % (what, day, len(alarms))):
                    continue
                alarm = alarms[0]
                check(str(alarm.get("ACTION")) == "DISPLAY", "%s, %s: action" % (what, day))
                check(str(alarm.get("DESCRIPTION")) == str(event.get("SUMMARY")),
                      "%s, %s: alarm text %r" % (what, day, alarm.get("DESCRIPTION")))
                related = alarm["TRIGGER"].params.get("RELATED", "START")
                check(related == "START", "%s, %s: trigger related to %s" % (what, day, related))
                trigger = alarm.decoded("TRIGGER")
                if not check(isinstance(trigger, datetime.timedelta),
                             "%s, %s: trigger %r" % (what, day, trigger)):
                    continue
                # An all-day event starts at its day's midnight; the alarm rings from there.
                rings = datetime.datetime.combine(day, datetime.time()) + trigger
                wanted = datetime.datetime.combine(day - datetime.timedelta(days=before),
                                                   datetime.time(hour, minute))
                check(rings == wanted, "%s, %s: rings at %s, not %s" % (what, day, rings, wanted))
    return "%d reminder exports parsed" % len(REMINDERS)


# A program's environment that keeps everything it writes in `folder`.
def own_environment(folder):
    env = dict(os.environ)
    env.update(HOME=folder, TMPDIR=folder, TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_DATA_HOME=os.path.join(folder, "data"),
               XDG_CACHE_HOME=os.path.join(folder, "cache"),
               XDG_STATE_HOME=os.path.join(folder, "state"),
               XDG_RUNTIME_DIR=os.path.join(folder, "runtime"))
    env.pop("XDG_CONFIG_DIRS", None)
    return env


def ran(what, command, env):
    done = subprocess.run(command, env=env, capture_output=True, stdin=subprocess.DEVNULL)
    out = done.stdout.decode("utf-8", "replace")
    err = done.stderr.decode("utf-8", "replace")
    check(done.returncode == 0, "%s exited %d: %s%s" % (what, done.returncode, out, err))
    return out, err


def summaries_by_day(path):
    days, lines = [], unfolded_lines(open(path, "rb").read())
    check(lines.count("BEGIN:VEVENT") == len(critical_days()) > 5,
          "%s holds %d events" % (path, lines.count("BEGIN:VEVENT")))
    for line in lines:
        if line.startswith("DTSTART;VALUE=DATE:"):
            value = line.split(":", 1)[1]
            days.append(datetime.date(int(value[:4]), int(value[4:6]), int(value[6:])))
    summaries = [line[len("SUMMARY:"):] for line in lines if line.startswith("SUMMARY:")]
    return list(zip(days, summaries))


@contextlib.contextmanager
def calendar_program(name):
    """The calendar program `name` (the check is skipped where it is not installed), a folder of
    the check's own and an environment that keeps the program inside it."""
    program = shutil.which(name)
    if not program:
        print("check_reminders: %s is not installed" % name)
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as folder:
        yield program, folder, own_environment(folder)


def check_khal():
    with calendar_program("khal") as (khal, folder, env):
        files = {"plain": export(folder),
                 "reminded": export(folder, "--remind", "08:30", "--remind-days", "1")}
        config = os.path.join(folder, "khal.conf")
        with open(config, "w") as out:
            out.write("[calendars]\n")
            for name in files:
                os.mkdir(os.path.join(folder, name))
                out.write("[[%s]]\npath = %s\ntype = calendar\n" % (name, os.path.join(folder, name)))
            out.write("[sqlite]\npath = %s\n" % os.path.join(folder, "khal.db"))
            out.write("[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                      "unicode_symbols = False\ndateformat = %Y-%m-%d\n"
                      "longdateformat = %Y-%m-%d\n")
            out.write("[default]\ndefault_calendar = plain\n")
        for name, path in files.items():
            out, err = ran("khal import " + name,
                           [khal, "-c", config, "import", "--batch", "-a", name, path], env)
            check(err.strip() == "" and "warning" not in out.lower() and "error" not in out.lower(),
                  "khal import %s said: %s%s" % (name, out, err))
            first = datetime.date.fromisoformat(FROM)
            last = first + datetime.timedelta(days=DAYS - 1)
            out, err = ran("khal list " + name,
                           [khal, "-c", config, "list", "-a", name, "--once", "-df", "",
                            "-f", "{start-date}|{title}|{alarm-symbol}",
                            first.isoformat(), last.isoformat()], env)
            check(err.strip() == "", "khal list %s said: %s" % (name, err))
            listed = [line.split("|") for line in out.splitlines() if line.strip()]
            wanted = summaries_by_day(path)
            check([(datetime.date.fromisoformat(d), t) for d, t, _ in listed] == wanted,
                  "khal lists %s as %r, the file holds %r" % (name, listed, wanted))
            # khal shows "(A)" after an event with a display alarm it understands.
            marks = {alarm.strip() for _, _, alarm in listed}
            check(marks == ({"(A)"} if name == "reminded" else {""}),
                  "khal's alarm marks for %s: %r" % (name, marks))
    return "khal imported every event, with its alarm"


def check_calcurse():
    with calendar_program("calcurse") as (calcurse, folder, env):
        path = export(folder, "--remind", "08:30", "--remind-days", "1")
        wanted = summaries_by_day(path)
        data = os.path.join(folder, "calcurse")
        os.mkdir(data)
        out, err = ran("calcurse -i", [calcurse, "-D", data, "-i", path], env)
        # calcurse keeps all-day events without their alarms (it rings only for appointments
        # with a time), but takes them whole: every event counted, nothing skipped.
        check(err.strip() == "", "calcurse -i said on standard error: %s" % err)
        check(re.search(r"\b0 apps / %d events? / 0 todos / 0 skipped\b" % len(wanted), out),
              "calcurse -i reported: %s" % out)
        first = datetime.date.fromisoformat(FROM)
        out, err = ran("calcurse -Q", [calcurse, "-D", data, "--input-datefmt", "4",
                                       "--output-datefmt", "%Y-%m-%d", "-Q", "--filter-type",
                                       "event", "--from", first.isoformat(), "--days", str(DAYS),
                                       "--format-event", "%m\\n"], env)
        listed, day = [], None
        for line in out.splitlines():
            if re.fullmatch(r"\d{4}-\d{2}-\d{2}:", line):
                day = datetime.date.fromisoformat(line[:-1])
            elif line.strip():
                listed.append((day, line))
        # The export escapes the summary's commas and semicolons; these have none.
        check(listed == wanted, "calcurse lists %r, the file holds %r" % (listed, wanted))
    return "calcurse imported every event"


checks = {"parse": check_parse, "khal": check_khal, "calcurse": check_calcurse}
if mode not in checks:
    raise SystemExit("usage: check_reminders.py PATH_TO_WENDREL_CLI parse|khal|calcurse")
said = checks[mode]()
for failure in failures:
    print("check_reminders: FAILED: " + failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("check_reminders: " + said)
