#!/usr/bin/env bash
# The version is written once, in the top CMakeLists.txt: debian/changelog's top entry names the
# same version, and what the build made from it (the metainfo's newest release, both manual
# pages) carries it, the release dated as the changelog entry.
set -euo pipefail
src="$1" build="$2" version="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }

top="$(head -n 1 "$src/debian/changelog")"
[[ "$top" =~ ^zeltrane\ \(([^\)]+)\)\  ]] || fail "debian/changelog starts oddly: $top"
[ "${BASH_REMATCH[1]}" = "$version" ] ||
    fail "debian/changelog's top entry is ${BASH_REMATCH[1]}, the project is $version"
# The trailer of the top entry: " -- Name <address>  Day, dd Mon yyyy hh:mm:ss +zone".
trailer="$(grep -m 1 '^ -- ' "$src/debian/changelog")"
changelog_date="$(date -u -d "${trailer##*>  }" +%Y-%m-%d)"

metainfo="$build/res/io.github.zeltrane.Zeltrane.metainfo.xml"
[ -f "$metainfo" ] || fail "the build made no $metainfo"
release="$(grep -m 1 '<release ' "$metainfo")"
[[ "$release" == *"version=\"$version\""* ]] || fail "the newest release is not $version: $release"
[[ "$release" == *"date=\"$changelog_date\""* ]] ||
    fail "the newest release is not dated $changelog_date as the changelog: $release"

for page in "$build/res/zeltrane.1" "$build/cli/zeltrane-cli.1"; do
    head -n 1 "$page" | grep -q "\"Zeltrane $version\"" || fail "$page: $(head -n 1 "$page")"
done
echo "version $version everywhere"
