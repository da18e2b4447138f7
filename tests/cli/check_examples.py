#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The command-line examples of the README and of the manual page, run as a reader runs them.

Each document first makes a small list; its examples then run on that list in a folder of the
test's own, with the built program first on PATH and the settings in the same folder. Every
example must succeed, and the files they name must be written.
Usage: check_examples.py PATH_TO_WENDREL README.md wendrel.1.in
"""
import os
import re
import subprocess
import sys
import tempfile

wendrel, readme, manual = (os.path.abspath(arg) for arg in sys.argv[1:4])
failures = []


def readme_commands():
    text = open(readme, encoding="utf-8").read()
    section = text[text.index("\n## Command line\n"):]
    section = section[:section.index("\n## ", 1)]
    return "\n".join(re.findall(r"```sh\n(.*?)```", section, re.S))


def manual_commands():
    text = open(manual, encoding="utf-8").read()
    block = text[text.index("\n.SH EXAMPLES\n"):]
    examples = "\n".join(re.findall(r"\n\.EX\n(.*?)\n\.EE", block, re.S))
    return examples.replace("\\-", "-").replace("\\e", "\\")


# The lines of a shell block, a line ending in a pipe joined with the next.
def commands(block):
    joined = []
    for line in block.splitlines():
        if joined and joined[-1].rstrip().endswith("|"):
            joined[-1] += "\n" + line
        elif line.strip():
            joined.append(line)
    return joined


def run(what, block, written):
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ)
        env["PATH"] = os.path.dirname(wendrel) + os.pathsep + env.get("PATH", "")
        for name, sub in (("HOME", ""), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                          ("XDG_STATE_HOME", "state")):
            env[name] = os.path.join(folder, "home", sub)
        env["LC_ALL"] = "C.UTF-8"
        script = ""
        for command in commands(block):
            quoted = command.replace("'", "'\\''")
            script += command + "\nrc=$?; [ $rc -eq 0 ] || { echo '%s: exit '$rc': %s' >&2; exit 1; }\n" % (
                what, quoted)
        done = subprocess.run(["bash", "-c", script], cwd=folder, env=env, capture_output=True)
        if done.returncode != 0:
            failures.append(done.stderr.decode("utf-8", "replace").strip())
            return
        out = done.stdout.decode("utf-8", "replace")
        for name in written:
            path = os.path.join(folder, name)
            if not os.path.isfile(path) or os.path.getsize(path) == 0:
                failures.append("%s: the examples wrote no %s" % (what, name))
        return out


out = run("README", readme_commands(),
          ["wendrel-try/Wendrel.dat", "wendrel-try/list.csv", "wendrel-try/yamada.ics",
           "wendrel-try/yamada.png"])
if out is not None and "1990-10-02" not in out:
    failures.append("README: wendrel list showed no 山田:\n" + out)
run("manual page", manual_commands(), ["Wendrel.dat", "taro.csv", "taro.ics", "taro.png", "list.csv"])

for failure in failures:
    print("check_examples: FAILED: " + failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("check_examples: every example of the README and the manual page ran")
