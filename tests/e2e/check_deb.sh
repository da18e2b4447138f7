#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package in a Release build folder (cpack -G DEB) and checks it as Debian 12
# would meet it:
#   - its control fields, and Depends: the Qt 6 runtime, its platform plugins and the Japanese
#     font, and for every shared library the program links a package that holds it;
#   - apt can resolve it on this machine (a simulated install, nothing changes, the same answer
#     whether a wendrel package is installed or not);
#   - its files are exactly the installed tree, owned by root, the program executable;
#   - unpacked with dpkg-deb -x into a temporary root, the tree passes the install checks and
#     the unpacked program passes the end-to-end test (run_e2e.sh) on a virtual display.
# With WENDREL_DEB_SYSTEM_INSTALL=1, as root, on a throwaway machine where no wendrel package is
# installed yet, it also installs the package with apt, checks that `man wendrel` finds its
# manual page, runs the end-to-end test on /usr, and removes the package again.
#
# Usage: check_deb.sh --source SRC --build RELEASE_DIR [--cmake CMAKE] [--cpack CPACK]
#                     [--launcher COMPILER_LAUNCHER] [--log-dir DIR]
# Exit code 77 (skipped) when dpkg-deb is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

source_dir="" build="" cmake_cmd=cmake cpack_cmd=cpack launcher="" logdir=""
while [ $# -gt 0 ]; do
    case "$1" in
    --source) source_dir="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --cmake) cmake_cmd="$2"; shift 2 ;;
    --cpack) cpack_cmd="$2"; shift 2 ;;
    --launcher) launcher="$2"; shift 2 ;;
    --log-dir) logdir="$2"; shift 2 ;;
    *) fail "unknown argument '$1' (see the usage at the top of $0)" ;;
    esac
done
[ -n "$source_dir" ] && [ -n "$build" ] || fail "give --source SRC and --build RELEASE_DIR"
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# --- Build: Release, without the tests, the way a package is made. -----------------------------
deb="$(build_debian_package "$source_dir" "$build" "$tmp" "$cmake_cmd" "$cpack_cmd" "$launcher")"

# --- Control fields. ----------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wendrel ] || fail "Package is '$(field Package)', not wendrel"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is '$(field Architecture)', not $(dpkg --print-architecture)"
[ -n "$(field Version)" ] && [ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] ||
    fail "Version, Maintainer or Description is empty"
depends="$(field Depends)"
say "Depends: $depends"
# The package names, without versions or alternatives' other choices.
depends_names="$(echo "$depends" | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/[[:space:]]//g' |
    sed '/^$/d')"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins \
    qt6-translations-l10n \
    fonts-ipafont-gothic libc6 libstdc++6; do
    grep -qx "$needed" <<<"$depends_names" || fail "Depends does not name $needed"
done

# Every shared library the program asks for must come from a package named in Depends.
dpkg-deb -x "$deb" "$tmp/root"
program="$tmp/root/usr/bin/wendrel"
[ -x "$program" ] || fail "the package holds no executable usr/bin/wendrel"
ldconfig="$(command -v ldconfig || echo /sbin/ldconfig)"
if command -v readelf >/dev/null && [ -x "$ldconfig" ]; then
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path="$("$ldconfig" -p | awk -v s="$soname" '$1 == s && !n++ { print $NF }')"
        [ -n "$path" ] || fail "the library $soname that the program needs is not on this machine"
        owner=""
        for candidate in "$path" "$(readlink -f "$path")" "${path/#\/usr\/lib/\/lib}" \
            "${path/#\/lib/\/usr\/lib}"; do
            owner="$(dpkg-query -S "$candidate" 2>/dev/null | awk -F: 'NR == 1 { print $1 }')" &&
                [ -n "$owner" ] && break
        done
        [ -n "$owner" ] || fail "no Debian package owns $path ($soname)"
        grep -qx "$owner" <<<"$depends_names" ||
            fail "the program needs $soname from the package $owner, which Depends does not name"
    done
else
    say "note: readelf or ldconfig is missing, the libraries were not matched with Depends"
fi

# apt must be able to install it here: every dependency exists and is satisfiable. apt is asked
# about a machine like this one but without any wendrel package (the machine's dpkg status with
# wendrel's entry left out), so that the answer is the same whether or not one is installed; its
# caches are kept in memory, so that nothing of the machine's apt state is written.
if command -v apt-get >/dev/null; then
    status=""
    eval "$(apt-config shell status Dir::State::status/f)"
    [ -r "$status" ] || status=/var/lib/dpkg/status
    awk -v RS= -v ORS='\n\n' '$0 !~ /(^|\n)Package: wendrel(\n|$)/' "$status" >"$tmp/dpkg-status"
    apt-get install --simulate --no-install-recommends -o Dir::State::status="$tmp/dpkg-status" \
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= "$deb" >"$tmp/apt.log" 2>&1 || {
        cat "$tmp/apt.log" >&2
        fail "apt-get cannot install the package on this machine (simulated)"
    }
    grep -q '^Inst wendrel ' "$tmp/apt.log" || {
        cat "$tmp/apt.log" >&2
        fail "the simulated apt install does not install wendrel"
    }
fi

# --- Files: the installed tree under /usr, root-owned, the program executable. -----------------
listing="$(dpkg-deb -c "$deb")"
files="$(echo "$listing" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./usr/||' | sort)"
[ "$files" = "$(expected_files | sort)" ] || {
    echo "$listing" >&2
    fail "the package's files differ from tests/e2e/installed-files.txt"
}
echo "$listing" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' ||
    fail "the package holds files not owned by root/root"
grep -q '^-rwxr-xr-x .* \./usr/bin/wendrel$' <<<"$listing" ||
    fail "usr/bin/wendrel is not mode rwxr-xr-x in the package"
check_installed_tree "$tmp/root/usr"
# man finds the page by the program's name in the package's manual tree, as `man wendrel` will.
if command -v man >/dev/null; then
    MANWIDTH=80 man -M "$tmp/root/usr/share/man" wendrel 2>/dev/null | grep -q '^NAME$' ||
        fail "man -M usr/share/man wendrel finds no manual page in the package"
fi
say "the package's files are in place and valid"

# --- The unpacked program, used as a person would. ----------------------------------------------
e2e_args=(--prefix "$tmp/root/usr")
[ -n "$logdir" ] && e2e_args+=(--log-dir "$logdir/unpacked")
set +e
bash "$E2E_DIR/run_e2e.sh" "${e2e_args[@]}"
rc=$?
set -e
case "$rc" in
0) say "the unpacked program passed the end-to-end test" ;;
"$E2E_SKIP") say "note: the end-to-end test of the unpacked program was skipped" ;;
*) fail "the unpacked program failed the end-to-end test" ;;
esac

# --- Optionally, a real install on a throwaway machine. ----------------------------------------
if [ "${WENDREL_DEB_SYSTEM_INSTALL:-0}" = 1 ]; then
    [ "$(id -u)" -eq 0 ] || fail "WENDREL_DEB_SYSTEM_INSTALL=1 needs root"
    if [ "$(dpkg-query -W -f='${Status}' wendrel 2>/dev/null)" = "install ok installed" ]; then
        fail "a wendrel package is already installed; not replacing it"
    fi
    remove_package() {
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq wendrel >/dev/null 2>&1
    }
    trap 'remove_package; rm -rf "$tmp"' EXIT
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
        >"$tmp/install.log" 2>&1 || {
        cat "$tmp/install.log" >&2
        fail "apt-get install of the package failed"
    }
    [ "$(command -v wendrel)" = /usr/bin/wendrel ] ||
        fail "after the install, wendrel is not /usr/bin/wendrel"
    if command -v man >/dev/null; then
        [ "$(man -w wendrel 2>/dev/null)" = /usr/share/man/man1/wendrel.1.gz ] ||
            fail "after the install, man -w wendrel does not find /usr/share/man/man1/wendrel.1.gz"
        MANWIDTH=80 man wendrel 2>/dev/null | grep -q '^NAME$' ||
            fail "after the install, man wendrel shows no manual page"
    fi
    e2e_args=(--prefix /usr)
    [ -n "$logdir" ] && e2e_args+=(--log-dir "$logdir/installed")
    bash "$E2E_DIR/run_e2e.sh" "${e2e_args[@]}" ||
        fail "the installed package failed the end-to-end test"
    remove_package || fail "apt-get remove wendrel failed"
    say "installed with apt, passed the end-to-end test, removed again"
fi
say "the package is complete and works"
