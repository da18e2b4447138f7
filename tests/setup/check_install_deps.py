#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""scripts/install-deps.sh against a fake apt, with the package manager's locks held by this test.

The script finds dpkg-query, apt-get and sudo on PATH: here they are fakes in the test's own
folder (dpkg-query says which packages are missing, apt-get notes its arguments and fails when
told to), and the locks it watches are files in that folder too, so the machine's real apt state
is never read or touched. While a lock is held the script must say on one line whom it waits
for, go on when the lock is freed, and give up after its time saying what to do; a failure of
apt ends with one line saying what failed. Usage: check_install_deps.py PATH_TO_INSTALL_DEPS_SH
"""
import fcntl
import os
import queue
import stat
import subprocess
import sys
import tempfile
import threading
import time

script = os.path.abspath(sys.argv[1])
failures = []
AGAIN = "then run scripts/install-deps.sh again."
# How long the test waits for a state of the script before it calls it a failure: generous, it
# is never reached when the script works.
PATIENCE = 120

FAKE_DPKG_QUERY = """#!/bin/sh
# dpkg-query -W -f='${Status}' PACKAGE
for package; do :; done
case " $FAKE_MISSING " in
*" $package "*) echo "dpkg-query: no packages found matching $package" >&2; exit 1 ;;
esac
printf 'install ok installed'
"""

FAKE_APT_GET = """#!%(python)s
import fcntl, os, sys
args = sys.argv[1:]
step = "update" if "update" in args else "install"
with open(os.environ["FAKE_LOG"], "a") as log:
    log.write(" ".join(args) + "\\n")
# A lock the script does not watch, taken by someone after the script looked.
hidden = os.environ.get("FAKE_HIDDEN_LOCK")
if hidden:
    with open(hidden, "a") as f:
        try:
            fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            sys.stderr.write("E: Could not get lock %%s. It is held by process 1\\n" %% hidden)
            sys.exit(100)
if os.environ.get("FAKE_FAIL") == step:
    sys.stderr.write("E: Unable to locate package xdotool\\n")
    sys.exit(100)
"""

FAKE_SUDO = """#!/bin/sh
exec "$@"
"""


def write_program(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, stat.S_IRWXU)


class Run:
    """The script running in the background, its output lines gathered as they come."""

    def __init__(self, folder, **settings):
        env = dict(os.environ)
        env.update(PATH=os.path.join(folder, "bin") + os.pathsep + env["PATH"],
                   FAKE_LOG=os.path.join(folder, "apt.log"), FAKE_MISSING="",
                   WENDREL_APT_LOCKS=" ".join(os.path.join(folder, name)
                                              for name in ("lock-frontend", "lists-lock")))
        env.pop("WENDREL_APT_LOCK_WAIT", None)
        env.update(settings)
        self.log = env["FAKE_LOG"]
        self.lines = []
        self.stderr = []
        self.fresh = queue.Queue()
        self.process = subprocess.Popen(["bash", script], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.readers = [threading.Thread(target=self.read, args=(self.process.stdout, self.lines)),
                        threading.Thread(target=self.read, args=(self.process.stderr, self.stderr))]
        for reader in self.readers:
            reader.start()

    def read(self, stream, into):
        for line in stream:
            into.append(line.rstrip("\n"))
            self.fresh.put(line)

    def wait_for_line(self, text):
        deadline = time.monotonic() + PATIENCE
        while text not in self.lines and time.monotonic() < deadline:
            if self.process.poll() is not None:
                for reader in self.readers:
                    reader.join()
                break
            try:
                self.fresh.get(timeout=1)
            except queue.Empty:
                pass
        return text in self.lines

    def wait_for_apt_calls(self, count):
        deadline = time.monotonic() + PATIENCE
        while len(self.apt_calls()) < count and time.monotonic() < deadline:
            time.sleep(0.1)
        return len(self.apt_calls()) >= count

    def apt_calls(self):
        try:
            with open(self.log) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def finish(self):
        try:
            code = self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        for reader in self.readers:
            reader.join()
        return code


def hold(path):
    lock = open(path, "a")
    fcntl.lockf(lock, fcntl.LOCK_EX)
    return lock


def check(condition, case, what, run=None):
    if not condition:
        detail = ""
        if run is not None:
            detail = "\n    stdout: %r\n    stderr: %r\n    apt-get: %r" % (
                run.lines, run.stderr, run.apt_calls())
        failures.append("%s: %s%s" % (case, what, detail))


with open("/proc/self/comm") as f:
    me = "PID %d, %s" % (os.getpid(), f.read().strip())
waiting = "Waiting for the package manager (held by %s), at most 600 s ..." % me

with tempfile.TemporaryDirectory() as root:
    def fresh_folder(name):
        folder = os.path.join(root, name)
        os.makedirs(os.path.join(folder, "bin"))
        write_program(os.path.join(folder, "bin", "dpkg-query"), FAKE_DPKG_QUERY)
        write_program(os.path.join(folder, "bin", "apt-get"),
                      FAKE_APT_GET % {"python": sys.executable})
        write_program(os.path.join(folder, "bin", "sudo"), FAKE_SUDO)
        return folder

    # Everything installed: apt is not asked, nothing is said.
    case = "nothing missing"
    run = Run(fresh_folder("complete"))
    code = run.finish()
    check(code == 0 and run.lines == [] and run.stderr == [] and run.apt_calls() == [], case,
          "exit %d" % code, run)

    # Each lock the script watches, held until the script says it waits for this process.
    for name in ("lock-frontend", "lists-lock"):
        case = "%s held, then freed" % name
        folder = fresh_folder(name)
        lock = hold(os.path.join(folder, name))
        run = Run(folder, FAKE_MISSING="xdotool khal")
        said = run.wait_for_line(waiting)
        check(said, case, "never said %r" % waiting, run)
        check(run.apt_calls() == [], case, "apt-get ran while the lock was held", run)
        lock.close()
        code = run.finish()
        calls = run.apt_calls()
        check(code == 0, case, "exit %d" % code, run)
        check(run.lines.count(waiting) == 1, case, "the wait was not said once", run)
        check(len(calls) == 2 and calls[0].endswith(" update -qq") and
              calls[1].endswith(" install -y -qq --no-install-recommends xdotool khal") and
              all("-o DPkg::Lock::Timeout=" in call for call in calls), case,
              "apt-get was not asked to update, then to install the two", run)

    # A lock held for longer than the script waits.
    case = "lock never freed"
    folder = fresh_folder("busy")
    lock = hold(os.path.join(folder, "lists-lock"))
    run = Run(folder, FAKE_MISSING="xdotool", WENDREL_APT_LOCK_WAIT="1")
    code = run.finish()
    lock.close()
    check(code == 1, case, "exit %d" % code, run)
    check(run.stderr == ["The package manager is still busy after 1 s (held by %s): let it "
                         "finish or end it, %s" % (me, AGAIN)], case, "not the one line", run)
    check(run.apt_calls() == [], case, "apt-get ran while the lock was held", run)

    # A lock taken after the script looked: apt's refusal is not shown, the script tries again.
    case = "lock taken behind the script's back"
    folder = fresh_folder("hidden")
    hidden = os.path.join(folder, "hidden-lock")
    lock = hold(hidden)
    run = Run(folder, FAKE_MISSING="xdotool", FAKE_HIDDEN_LOCK=hidden)
    check(run.wait_for_apt_calls(1), case, "apt-get was never called", run)
    lock.close()
    code = run.finish()
    check(code == 0 and run.stderr == [], case, "exit %d" % code, run)
    check(run.apt_calls()[-1].endswith(" install -y -qq --no-install-recommends xdotool"), case,
          "the install did not follow", run)

    # apt fails: its own message, then one line of what failed and what to do.
    for step, what, advice in (
            ("update", "Updating the package lists", "check the network and the sources in "
             "/etc/apt/sources.list and /etc/apt/sources.list.d"),
            ("install", "Installing xdotool",
             "see whether apt names a package it cannot find or a broken one")):
        case = "apt-get %s fails" % step
        run = Run(fresh_folder("fail-" + step), FAKE_MISSING="xdotool", FAKE_FAIL=step)
        code = run.finish()
        check(code == 1, case, "exit %d" % code, run)
        check(run.stderr == ["E: Unable to locate package xdotool",
                             "%s failed (apt-get exit code 100, its messages are above): %s, %s"
                             % (what, advice, AGAIN)], case, "not apt's message and one line",
              run)

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print("install-deps.sh waits for the package manager and explains its failures")
