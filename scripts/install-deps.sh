#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages Wendrel needs to build, run and test. Safe to run again: it
# only asks apt for what is missing.
#
# While another program holds the package manager (an unattended upgrade, a second apt), it
# waits for it, at most WENDREL_APT_LOCK_WAIT seconds (default 600), and says so on one line;
# every failure ends with one line saying what failed and what to do.
# WENDREL_APT_LOCKS names the lock files to watch (for the script's own test).
set -euo pipefail

packages=(
    g++ make cmake pkg-config ccache
    clang libclang-rt-14-dev clang-tidy
    qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools
    fonts-ipafont-gothic
    libgtest-dev libgmock-dev libbenchmark-dev valgrind
    xvfb xauth xdotool openbox imagemagick strace stress-ng
    desktop-file-utils appstream dpkg-dev lintian man-db
    python3-icalendar poppler-utils khal calcurse
    # The print test starts a scheduler of its own; the machine's is neither used nor needed.
    cups-daemon cups-client printer-driver-cups-pdf
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

again="then run scripts/install-deps.sh again"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "Installing ${missing[*]} needs root: run scripts/install-deps.sh as root." >&2
        exit 1
    }
    sudo=(sudo)
fi

# apt's and dpkg's locks are fcntl locks; /proc/locks names the process holding each.
apt_locks="/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock"
apt_locks+=" /var/cache/apt/archives/lock"
read -r -a locks <<<"${WENDREL_APT_LOCKS:-$apt_locks}"
wait_limit="${WENDREL_APT_LOCK_WAIT:-600}"
deadline=$((SECONDS + wait_limit))

log="$(mktemp)"
trap 'rm -f "$log"' EXIT

# Says which process holds one of the locks ("PID 123, apt-get"); fails when none is held.
lock_holder() {
    local file dev inode id pid name
    for file in "${locks[@]}"; do
        read -r dev inode < <(stat -L -c '%d %i' "$file" 2>/dev/null) || continue
        # /proc/locks names the file by its device's major and minor number and its inode.
        id="$(printf '%02x:%02x:%d' $((((dev >> 8) & 0xfff) | ((dev >> 32) & ~0xfff))) \
            $(((dev & 0xff) | ((dev >> 12) & ~0xff))) "$inode")"
        pid="$(awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks 2>/dev/null)"
        [ -n "$pid" ] || continue
        name="$(cat "/proc/$pid/comm" 2>/dev/null)" || name=""
        if [ "$pid" -gt 0 ] 2>/dev/null && [ -n "$name" ]; then
            echo "PID $pid, $name"
        else
            echo "another process"
        fi
        return 0
    done
    return 1
}

# Waits until no lock is held, saying once for each holder whom it waits for.
wait_for_package_manager() {
    local holder said=""
    while holder="$(lock_holder)"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "The package manager is still busy after ${wait_limit} s (held by $holder):" \
                "let it finish or end it, $again." >&2
            exit 1
        fi
        if [ "$holder" != "$said" ]; then
            echo "Waiting for the package manager (held by $holder), at most ${wait_limit} s ..."
            said="$holder"
        fi
        sleep 1
    done
}

# Runs apt-get with the arguments. A lock taken between the wait and apt's start is waited for
# again (apt itself waits for dpkg's lock until the deadline); any other failure ends the script
# saying WHAT failed, with the ADVICE.
apt() { # what advice apt-get-arguments...
    local what="$1" advice="$2" rc
    shift 2
    while true; do
        wait_for_package_manager
        rc=0
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get \
            -o DPkg::Lock::Timeout="$((deadline > SECONDS ? deadline - SECONDS : 0))" "$@" \
            2>"$log" || rc=$?
        if [ "$rc" -ne 0 ] && [ "$SECONDS" -lt "$deadline" ] &&
            grep -qE 'Could not get lock|Unable to lock|Unable to acquire' "$log"; then
            sleep 1
            continue
        fi
        cat "$log" >&2
        [ "$rc" -eq 0 ] && return 0
        echo "$what failed (apt-get exit code $rc, its messages are above): $advice, $again." >&2
        exit 1
    done
}

echo "Installing: ${missing[*]}"
apt "Updating the package lists" \
    "check the network and the sources in /etc/apt/sources.list and /etc/apt/sources.list.d" \
    update -qq
apt "Installing ${missing[*]}" "see whether apt names a package it cannot find or a broken one" \
    install -y -qq --no-install-recommends "${missing[@]}"
