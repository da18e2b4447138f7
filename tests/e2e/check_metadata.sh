#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the packaging sources that need no build:
#   desktop FILE      desktop-file-validate prints nothing at all (no error, warning or hint);
#   metainfo FILE     appstreamcli validate --pedantic reports no issue at all;
#   versions VERSION SOURCE_DIR BUILD_DIR
#                     the project's version is the newest release of the AppStream metadata and
#                     the top entry of the built changelog, with the same date, and the built
#                     manual page carries both.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

case "${1:-}" in
desktop)
    out="$(desktop-file-validate "$2" 2>&1)" || {
        echo "$out" >&2
        fail "desktop-file-validate refuses $2"
    }
    [ -z "$out" ] || {
        echo "$out" >&2
        fail "desktop-file-validate complains about $2"
    }
    say "$2 passes desktop-file-validate without a remark"
    ;;
metainfo)
    out="$(appstreamcli validate --pedantic --no-net "$2" 2>&1)" || {
        echo "$out" >&2
        fail "appstreamcli validate refuses $2"
    }
    issues="$(grep -E '^[EWIP]: ' <<<"$out" || true)"
    [ -z "$issues" ] || {
        echo "$out" >&2
        fail "appstreamcli validate --pedantic complains about $2"
    }
    say "$2 passes appstreamcli validate --pedantic"
    ;;
versions)
    version="$2" source_dir="$3" build="$4"
    metainfo="$source_dir/packaging/org.wendrel.wendrel.metainfo.xml"
    changelog="$build/packaging/changelog"
    read -r release_version release_date < <(
        sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo" | head -n1)
    [ "$release_version" = "$version" ] ||
        fail "the newest AppStream release is '$release_version', the project's version $version"
    entry_version="$(sed -n '1s/^wendrel (\([^)]*\)) .*/\1/p' "$changelog")"
    [ "$entry_version" = "$version" ] ||
        fail "packaging/changelog.in's newest entry is '$entry_version', the project's $version"
    entry_date="$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$changelog")"
    [ -n "$entry_date" ] ||
        fail "packaging/changelog.in: the first entry ends in no ' -- NAME <ADDRESS>  DATE'"
    [ "$(date -u -d "$entry_date" +%F)" = "$release_date" ] ||
        fail "packaging/changelog.in dates $version '$entry_date'," \
            "the AppStream metadata $release_date"
    page="$build/packaging/wendrel.1"
    grep -q "^\.TH WENDREL 1 \"$release_date\" \"Wendrel $version\"" "$page" ||
        fail "the built manual page does not carry version $version of $release_date"
    say "version $version of $release_date everywhere"
    ;;
*) fail "usage: check_metadata.sh desktop FILE | metainfo FILE | versions VERSION SOURCE BUILD" ;;
esac
