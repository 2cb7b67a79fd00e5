#!/usr/bin/env bash
# Installs the build into a throwaway folder and checks what a desktop reads there with the
# desktop's own tools: the menu entry, the metainfo, the .zlt file type and the icons, all
# under the one id the program gives itself.
set -euo pipefail
build="$1"
id=io.github.zeltrane.Zeltrane
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
share="$dest/usr/share"
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop="$share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $id.desktop installed"
desktop-file-validate "$desktop" || fail "desktop-file-validate reported errors"
grep -qx 'Exec=zeltrane %F' "$desktop" || fail "Exec does not take files"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
grep -qx 'MimeType=application/x-zeltrane;' "$desktop" || fail "no .zlt type in MimeType"

metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli reported errors"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
grep -q '<release version="2.0"' "$metainfo" || fail "no release 2.0 in the metainfo"

# The file type, compiled as the system compiles it: *.zlt, case-sensitive, with its comment.
mime="$share/mime"
[ -f "$mime/packages/$id.xml" ] || fail "no mime package $id.xml"
update-mime-database "$mime" || fail "update-mime-database rejected the package"
grep -qx '50:application/x-zeltrane:\*.zlt:cs' "$mime/globs2" || fail "*.zlt glob: $(cat "$mime/globs2")"
grep -q 'Zeltrane encrypted file' "$mime/application/x-zeltrane.xml" || fail "no comment"
grep -qx "application/x-zeltrane:$id" "$mime/icons" || fail "file type icon: $(cat "$mime/icons")"

for size in 16 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not $size x $size"
done
[ -x "$dest/usr/bin/zeltrane" ] || fail "no program installed"
echo "installed files valid"
