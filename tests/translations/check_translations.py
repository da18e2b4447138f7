#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every Japanese text of the program has a finished English translation.

Runs lupdate over the sources into copies of the catalogues (so that a text added to the code but
not to a catalogue shows up as a new, unfinished message), then reads the copies: each message
needs a non-empty translation that is not marked unfinished, vanished or obsolete, with the same
%1..%9 placeholders as its source. The committed catalogues must equal what lupdate makes of them
(run the update_translations target after changing texts).

usage: check_translations.py LUPDATE SOURCE_DIR "OPTIONS" AREA:FOLDERS...
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%([1-9])")


def messages(path):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def main():
    lupdate, source_dir, options = sys.argv[1], sys.argv[2], shlex.split(sys.argv[3])
    areas = [a.split(":", 1) for a in sys.argv[4:]]
    problems = []
    work = tempfile.mkdtemp(prefix="wendrel-ts-")
    try:
        for name, folders in areas:
            committed = os.path.join(source_dir, "translations", f"{name}_en.ts")
            copy = os.path.join(work, f"{name}_en.ts")
            shutil.copyfile(committed, copy)
            run = subprocess.run([lupdate, *options, *folders.split(), "-ts", copy],
                                 cwd=source_dir, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"lupdate failed for {name}: {run.stderr.strip()}")
                continue
            with open(committed, "rb") as a, open(copy, "rb") as b:
                if a.read() != b.read():
                    problems.append(f"translations/{name}_en.ts is not up to date with the "
                                    "sources (build the update_translations target)")
            for context, message in messages(copy):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                where = f"{name}_en.ts [{context}] {source!r}"
                if translation is None:
                    problems.append(f"{where}: no translation")
                    continue
                kind = translation.get("type")
                text = translation.text or ""
                if kind in ("unfinished", "vanished", "obsolete") or not text.strip():
                    problems.append(f"{where}: {kind or 'empty'}")
                    continue
                if set(PLACEHOLDER.findall(source)) != set(PLACEHOLDER.findall(text)):
                    problems.append(f"{where}: placeholders differ in {text!r}")
    finally:
        shutil.rmtree(work)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
