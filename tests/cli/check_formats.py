#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every CSV and JSON result of the command line, read by python's csv and json modules.

The JSON of every command has the same top level (the person or persons, the range where there
is one, the rows under "rows"); each JSON row has the CSV header's keys, in its order, with the
same values; percentages say their unit in their key. Usage: check_formats.py PATH_TO_WENDREL_CLI
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile

exe = os.path.abspath(sys.argv[1])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(folder, *args):
    done = subprocess.run([exe, *args], cwd=folder, capture_output=True)
    if done.returncode != 0:
        raise SystemExit("wendrel %s exited %d: %s" % (" ".join(args), done.returncode,
                                                       done.stderr.decode("utf-8", "replace")))
    return done.stdout.decode("utf-8")


def is_date(text):
    try:
        datetime.date.fromisoformat(text)
        return True
    except (TypeError, ValueError):
        return False


def check_person(person, what):
    check(isinstance(person, dict) and list(person) == ["name", "birthday"],
          "%s: person keys %r" % (what, person))
    check(person["name"] is None or isinstance(person["name"], str), "%s: name" % what)
    check(is_date(person["birthday"]), "%s: birthday %r" % (what, person["birthday"]))


# The CSV field as the JSON value it stands for.
def csv_value(key, text):
    if key == "cycles":
        return text.split(";")
    if key in ("daysLived", "period", "daysFromStart", "class"):
        return int(text)
    if key.endswith("Percent"):
        return float(text)
    return text


# A name as the text and CSV show it: control characters in caret notation, C1 as M-^X.
def visible(text):
    shown = ""
    for c in text:
        code = ord(c)
        if code < 0x20 or code == 0x7F:
            shown += "^" + ("?" if code == 0x7F else chr(code + 0x40))
        elif 0x80 <= code < 0xA0:
            shown += "M-^" + chr(code - 0x80 + 0x40)
        else:
            shown += c
    return shown


def check_same_rows(what, csv_text, rows):
    records = list(csv.reader(io.StringIO(csv_text, newline="")))
    header, body = records[0], records[1:]
    check(len(body) == len(rows), "%s: %d CSV records, %d JSON rows" % (what, len(body), len(rows)))
    for record, row in zip(body, rows):
        if not check(list(row) == header, "%s: JSON keys %r, CSV header %r" % (what, list(row), header)):
            break
        for key, text in zip(header, record):
            json_value = visible(row[key]) if key == "name" else row[key]
            check(csv_value(key, text) == json_value,
                  "%s: %s is %r in CSV, %r in JSON" % (what, key, text, row[key]))
    for key in header:
        check(key[0].islower() and "_" not in key and "-" not in key,
              "%s: key %r is not spelled as the others (camelCase)" % (what, key))
    return header


hostile = "\x1b]0;owned\x07\x1b[2J\tX"
with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, "Wendrel.dat"), "wb") as data:
        data.write("1990/10/02,1,山田 太郎\r\n1985/03/15,2,田中\r\n".encode("cp932"))
        data.write(b"2000/02/29,3," + hostile.encode("ascii") + b"\r\n")

    ranged = [
        ("values", ["山田 太郎", "--from", "1999-10-02", "--days", "40"]),
        ("values", ["--birthday", "1990-10-02", "--from", "1990-09-01", "--days", "1"]),
        ("critical", ["田中", "--from", "1985-03-01", "--days", "400"]),
        ("critical", ["--birthday", "1990-10-02", "--from", "1990-10-03", "--days", "5"]),  # none
        ("values", [hostile, "--from", "2024-01-01", "--days", "2"]),
        ("values", ["田中", "--from", "2024-01-01", "--days", "30", "--cycles", "all"]),
        ("values", ["田中", "--from", "2024-01-01", "--days", "3", "--cycles", "53,美的,23"]),
        ("critical", ["田中", "--from", "1985-03-15", "--days", "4000", "--cycles", "all"]),
        ("critical", ["田中", "--from", "1985-03-01", "--days", "4000", "--cycles", "all",
                      "--at-least", "3"]),
    ]
    all_keys = ["intellectual", "emotional", "physical", "intuitive", "aesthetic", "awareness",
                "spiritual"]
    kinds = ["single", "double", "triple", "quadruple", "quintuple", "sextuple", "septuple"]
    for command, args in ranged:
        what = " ".join([command] + args[:1])
        top = json.loads(run(folder, command, *args, "--format", "json"))
        check(list(top) == ["person", "from", "days", "rows"], "%s: top level %r" % (what, list(top)))
        check_person(top["person"], what)
        check(is_date(top["from"]) and top["from"] == args[args.index("--from") + 1],
              "%s: from %r" % (what, top["from"]))
        check(top["days"] == int(args[args.index("--days") + 1]), "%s: days %r" % (what, top["days"]))
        rows = top["rows"]
        check(isinstance(rows, list), "%s: rows" % what)
        if command == "values":
            check(len(rows) == top["days"], "%s: one row a day" % what)
        for row in rows:
            check(is_date(row["date"]) and isinstance(row["daysLived"], int), "%s: %r" % (what, row))
            for key, value in row.items():
                if key.endswith("Percent"):
                    check(isinstance(value, float) and -100 <= value <= 100,
                          "%s: %s = %r" % (what, key, value))
        header = check_same_rows(what, run(folder, command, *args, "--format", "csv"), rows)
        chosen = ["intellectual", "emotional", "physical"]
        if "--cycles" in args:
            chosen = {"all": all_keys, "53,美的,23": ["spiritual", "aesthetic", "physical"]}[
                args[args.index("--cycles") + 1]]
        expected = (["date", "daysLived"] + [key + "Percent" for key in chosen]
                    if command == "values" else ["date", "daysLived", "cycles", "kind"])
        check(header == expected, "%s: CSV header %r" % (what, header))
        if command == "critical":
            for row in rows:
                check(row["kind"] in kinds and len(row["cycles"]) == kinds.index(row["kind"]) + 1
                      and all(key in chosen for key in row["cycles"]),
                      "%s: %r" % (what, row))
                if "--at-least" in args:
                    check(len(row["cycles"]) >= 3, "%s: %r" % (what, row))
        if args[0] == hostile:
            check(top["person"]["name"] == hostile, "%s: the name did not round-trip" % what)

    # --next: the top level has no "days", each row one more key.
    for args in (["山田 太郎", "--from", "2024-01-01", "--kind", "triple"],
                 ["田中", "--from", "2024-01-01", "--cycles", "all", "--at-least", "4"],
                 ["--birthday", "1990-10-02", "--from", "1990-10-03", "--cycles", "all",
                  "--kind", "septuple"]):  # none before the end of the calendar
        what = "critical --next " + " ".join(args)
        top = json.loads(run(folder, "critical", "--next", *args, "--format", "json"))
        check(list(top) == ["person", "from", "rows"], "%s: top level %r" % (what, list(top)))
        check_person(top["person"], what)
        header = check_same_rows(what, run(folder, "critical", "--next", *args, "--format", "csv"),
                                 top["rows"])
        check(header == ["date", "daysLived", "cycles", "kind", "daysFromStart"],
              "%s: CSV header %r" % (what, header))
        check(len(top["rows"]) == (0 if "septuple" in args else 1), "%s: rows" % what)
        for row in top["rows"]:
            gap = datetime.date.fromisoformat(row["date"]) - datetime.date.fromisoformat(top["from"])
            check(row["daysFromStart"] == gap.days, "%s: %r" % (what, row))

    for a, b in [("山田 太郎", "1985-03-15"), ("1990-10-16", "山田 太郎"), (hostile, "田中")]:
        what = "match %s %s" % (a, b)
        top = json.loads(run(folder, "match", a, b, "--format", "json"))
        check(list(top) == ["persons", "daysApart", "rows"], "%s: top level %r" % (what, list(top)))
        check(len(top["persons"]) == 2, "%s: persons" % what)
        for person in top["persons"]:
            check_person(person, what)
        born = [datetime.date.fromisoformat(p["birthday"]) for p in top["persons"]]
        check(top["daysApart"] == abs((born[1] - born[0]).days), "%s: daysApart" % what)
        header = check_same_rows(what, run(folder, "match", a, b, "--format", "csv"), top["rows"])
        check(header == ["cycle", "period", "compatibilityPercent"], "%s: header %r" % (what, header))
        check([r["cycle"] for r in top["rows"]] == ["intellectual", "emotional", "physical"],
              "%s: cycles" % what)
        every = json.loads(run(folder, "match", a, b, "--cycles", "all", "--format", "json"))
        check([(r["cycle"], r["period"]) for r in every["rows"]]
              == list(zip(all_keys, [33, 28, 23, 38, 43, 48, 53])), "%s: all cycles" % what)
        for row in top["rows"]:
            check(0 <= row["compatibilityPercent"] <= 100, "%s: %r" % (what, row))

    # list: the day, then one row a person in list order, with the vocabulary of values and
    # critical ("none" on a day no chosen cycle crosses).
    names = ["山田 太郎", "田中", hostile]
    for args in (["--date", "1990-10-02"], ["--date", "2024-01-01", "--cycles", "all"],
                 ["--date", "1990-10-16", "--cycles", "53,美的,23"]):
        what = "list " + " ".join(args)
        top = json.loads(run(folder, "list", *args, "--format", "json"))
        check(list(top) == ["date", "rows"], "%s: top level %r" % (what, list(top)))
        check(top["date"] == args[1], "%s: date %r" % (what, top["date"]))
        rows = top["rows"]
        check([row["name"] for row in rows] == names, "%s: names %r" % (what, rows))
        header = check_same_rows(what, run(folder, "list", *args, "--format", "csv"), rows)
        chosen = ["intellectual", "emotional", "physical"]
        if "--cycles" in args:
            chosen = {"all": all_keys, "53,美的,23": ["spiritual", "aesthetic", "physical"]}[
                args[args.index("--cycles") + 1]]
        check(header == ["name", "birthday", "class", "daysLived"]
              + [key + "Percent" for key in chosen] + ["kind"], "%s: CSV header %r" % (what, header))
        for row in rows:
            check(is_date(row["birthday"]) and isinstance(row["class"], int)
                  and isinstance(row["daysLived"], int) and row["kind"] in kinds + ["none"],
                  "%s: %r" % (what, row))
        check(rows[0]["kind"] == ("triple" if args[1] == "1990-10-02" else rows[0]["kind"]),
              "%s: the birthday is a triple critical day" % what)

for failure in failures:
    print("check_formats: FAILED: " + failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("check_formats: every CSV and JSON result parsed and shares its keys")
