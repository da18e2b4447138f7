# SPDX-License-Identifier: MIT
# Shared by the install, package and end-to-end checks: messages, and the check of an installed
# tree (a `cmake --install` prefix, or the usr/ folder of an unpacked Debian package).
# Sourced, not run.

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_NAME="${E2E_NAME:-$(basename "$0" .sh)}"

# The exit code that CTest reports as "skipped" (SKIP_RETURN_CODE).
E2E_SKIP=77

say() { echo "$E2E_NAME: $*"; }
fail() {
    echo "$E2E_NAME: FAILED: $*" >&2
    exit 1
}
skip() {
    echo "$E2E_NAME: SKIPPED: $*"
    exit "$E2E_SKIP"
}

# Prints the expected files, one relative path a line.
expected_files() {
    grep -v -e '^#' -e '^$' "$E2E_DIR/installed-files.txt"
}

# The value of KEY in the [Desktop Entry] group of a desktop file ("" when absent).
desktop_key() { # file key
    awk -v key="$2" '
        /^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 && !n++ {
            print substr($0, length(key) + 2)
        }' "$1"
}

# Width and height of a PNG from its header; fails unless the file starts like a PNG.
png_size() { # file -> "W H"
    local sig
    sig="$(od -An -tx1 -N8 "$1" | tr -d ' \n')"
    [ "$sig" = "89504e470d0a1a0a" ] || return 1
    local b
    read -r -a b <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))" \
        "$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# Checks an installed tree under PREFIX: exactly the expected files, an executable program,
# icons of the sizes their folders promise, a desktop entry and metadata that name each other
# and the program, and both validators on the installed copies.
check_installed_tree() { # prefix
    local prefix="$1" rel actual expected
    [ -d "$prefix" ] || fail "no installed tree at $prefix"

    expected="$(expected_files | sort)"
    actual="$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)"
    if [ "$actual" != "$expected" ]; then
        echo "expected files:" >&2
        echo "$expected" | sed 's/^/  /' >&2
        echo "installed files:" >&2
        echo "$actual" | sed 's/^/  /' >&2
        fail "the installed files under $prefix differ from tests/e2e/installed-files.txt" \
            "(missing: $(comm -23 <(echo "$expected") <(echo "$actual") | tr '\n' ' ')" \
            "extra: $(comm -13 <(echo "$expected") <(echo "$actual") | tr '\n' ' '))"
    fi
    [ -x "$prefix/bin/wendrel" ] || fail "bin/wendrel is installed but not executable"

    local size got
    while read -r rel; do
        case "$rel" in
        share/icons/hicolor/*x*/apps/*.png)
            size="${rel#share/icons/hicolor/}"
            size="${size%%/*}"
            got="$(png_size "$prefix/$rel")" || fail "$rel is not a PNG image"
            [ "${got/ /x}" = "$size" ] || fail "$rel is ${got/ /x} pixels, its folder says $size"
            ;;
        share/icons/hicolor/scalable/apps/*.svg)
            grep -q '<svg' "$prefix/$rel" || fail "$rel holds no <svg> element"
            ;;
        esac
    done < <(expected_files)

    local desktop="$prefix/share/applications/org.wendrel.Wendrel.desktop"
    local metainfo="$prefix/share/metainfo/org.wendrel.wendrel.metainfo.xml"
    [ "$(desktop_key "$desktop" Type)" = Application ] ||
        fail "desktop entry: Type is not Application"
    [ -n "$(desktop_key "$desktop" Name)" ] || fail "desktop entry: no Name"
    [ -n "$(desktop_key "$desktop" 'Name[ja]')" ] || fail "desktop entry: no Japanese Name[ja]"
    case ";$(desktop_key "$desktop" Categories)" in
    *";Utility;"*) ;;
    *) fail "desktop entry: Categories does not hold Utility" ;;
    esac
    local exec_cmd icon
    exec_cmd="$(desktop_key "$desktop" Exec)"
    exec_cmd="${exec_cmd%% *}"
    [ -n "$exec_cmd" ] && [ -x "$prefix/bin/$exec_cmd" ] ||
        fail "desktop entry: Exec starts '$exec_cmd', which is not an installed program in bin/"
    icon="$(desktop_key "$desktop" Icon)"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] &&
        [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] ||
        fail "desktop entry: Icon '$icon' has no installed hicolor icon (scalable and 48x48)"

    # The component id is the metainfo file's name; the launchable names the desktop file, whose
    # name (the window's app id) kept the capital of 1.0.0.
    local id
    id="$(sed -n 's|^  <id>\(.*\)</id>.*|\1|p' "$metainfo")"
    [ "$id.metainfo.xml" = "$(basename "$metainfo")" ] ||
        fail "metainfo: component id '$id' does not match the file name $(basename "$metainfo")"
    grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
        fail "metainfo: no launchable naming $(basename "$desktop")"
    grep -q "<binary>$exec_cmd</binary>" "$metainfo" ||
        fail "metainfo: does not provide the binary $exec_cmd"

    check_manual_page "$prefix/share/man/man1/wendrel.1.gz"
    check_command_line "$prefix/bin/wendrel"

    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the installed entry"
    else
        say "note: desktop-file-validate is missing, the installed entry was not validated"
    fi
    if command -v appstreamcli >/dev/null; then
        # validate-tree checks the metadata together with the desktop entry and icons it names.
        appstreamcli validate-tree --no-net "$prefix" >/dev/null 2>&1 || {
            appstreamcli validate-tree --no-net "$prefix" >&2
            fail "appstreamcli validate-tree refuses the installed tree"
        }
    else
        say "note: appstreamcli is missing, the installed metadata was not validated"
    fi
}

# The installed manual page renders without a single groff or man warning, at the width of a
# terminal, and shows its sections.
# The installed command line answers with no display at all, from a folder with no list.
check_command_line() { # program
    local exe="$1" out
    out="$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --version)" ||
        fail "the installed wendrel --version exited $?"
    [[ "$out" == "wendrel "[0-9]* ]] || fail "the installed wendrel --version printed '$out'"
    out="$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" values \
        --birthday 1990-10-02 --from 1999-10-02 --days 1 --format csv)" ||
        fail "the installed wendrel values exited $?"
    [ "$out" = $'date,daysLived,intellectualPercent,emotionalPercent,physicalPercent\n1999-10-02,3287,-61.8,62.3,-52.0' ] ||
        fail "the installed wendrel values printed '$out'"
    say "the installed command line answers without a display"
}

check_manual_page() { # wendrel.1.gz
    local page="$1" out
    gzip -t "$page" 2>/dev/null || fail "the manual page $page is not a gzip file"
    if ! command -v man >/dev/null; then
        say "note: man is missing, the manual page was not rendered"
        return 0
    fi
    out="$(mktemp -d)"
    LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -E UTF-8 -l "$page" \
        >"$out/page" 2>"$out/warnings" || {
        cat "$out/warnings" >&2
        rm -rf "$out"
        fail "man cannot render $page"
    }
    if [ -s "$out/warnings" ]; then
        cat "$out/warnings" >&2
        rm -rf "$out"
        fail "man warns about $page"
    fi
    local section
    for section in NAME SYNOPSIS DESCRIPTION COMMANDS KEYS FILES; do
        grep -q "^$section\$" "$out/page" || {
            rm -rf "$out"
            fail "the manual page shows no $section section"
        }
    done
    grep -q 'wendrel - ' "$out/page" && grep -q 'Wendrel\.dat' "$out/page" &&
        grep -q 'Ostane\.ini' "$out/page" || {
        rm -rf "$out"
        fail "the manual page does not name the program and its files"
    }
    local width
    width="$(LC_ALL=C.UTF-8 wc -L <"$out/page")"
    rm -rf "$out"
    [ "$width" -le 80 ] || fail "the manual page is $width columns wide at MANWIDTH=80"
}

# Builds the Debian package the way a package is made (Release, no tests) in BUILD and prints
# the path of the one .deb it made. Logs go to LOGDIR; on a failure they are shown.
build_debian_package() { # source build logdir cmake cpack launcher
    local source_dir="$1" build="$2" logdir="$3" cmake_cmd="$4" cpack_cmd="$5" launcher="$6"
    local options=(-DCMAKE_BUILD_TYPE=Release -DWENDREL_TESTS=OFF -DWENDREL_SANITIZE=OFF)
    [ -n "$launcher" ] && options+=("-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher")
    say "building the Release program in $build" >&2
    "$cmake_cmd" -S "$source_dir" -B "$build" "${options[@]}" >"$logdir/configure.log" 2>&1 || {
        cat "$logdir/configure.log" >&2
        fail "configuring the Release build failed"
    }
    "$cmake_cmd" --build "$build" -j"$(nproc)" --target wendrel >"$logdir/build.log" 2>&1 || {
        tail -n 40 "$logdir/build.log" >&2
        fail "building the Release program failed"
    }
    rm -f "$build"/*.deb
    (cd "$build" && "$cpack_cmd" -G DEB) >"$logdir/cpack.log" 2>&1 || {
        cat "$logdir/cpack.log" >&2
        fail "cpack -G DEB failed"
    }
    local debs=("$build"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb in $build"
    say "made $(basename "${debs[0]}")" >&2
    echo "${debs[0]}"
}
