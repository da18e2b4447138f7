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
    local metainfo="$prefix/share/metainfo/org.wendrel.Wendrel.metainfo.xml"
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

    local id
    id="$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")"
    [ "$id.desktop" = "$(basename "$desktop")" ] ||
        fail "metainfo: component id '$id' does not match the desktop file $(basename "$desktop")"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo: no launchable naming $id.desktop"
    grep -q "<binary>$exec_cmd</binary>" "$metainfo" ||
        fail "metainfo: does not provide the binary $exec_cmd"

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
