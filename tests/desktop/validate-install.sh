#!/usr/bin/env bash
# Installs the build into a throwaway folder and checks what a desktop reads there with the
# desktop's own tools: the menu entry, the metainfo, the .zlt file type and the icons, all
# under the one id the program gives itself.
set -euo pipefail
build="$1" version="$2"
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
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli reported problems"
# appstream-glib's validator, where it is installed, checks what software centres need more
# strictly (the homepage, screenshots, the release's description).
if command -v appstream-util >/dev/null; then
    appstream-util validate --nonet "$metainfo" || fail "appstream-util reported problems"
fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "not GPL-3.0-or-later"
# Each package's metainfo names what that package ships: the window's the program, the
# command line's (a component of its own) zeltrane-cli.
grep -q "<binary>zeltrane</binary>" "$metainfo" || fail "<provides> lacks zeltrane"
! grep -q "<binary>zeltrane-cli</binary>" "$metainfo" ||
    fail "the window's metainfo names zeltrane-cli, which its package does not ship"
cli_metainfo="$share/metainfo/$id.Cli.metainfo.xml"
[ -f "$cli_metainfo" ] || fail "no $id.Cli.metainfo.xml installed"
appstreamcli validate --pedantic --no-net "$cli_metainfo" || fail "appstreamcli: $cli_metainfo"
grep -q '<component type="console-application">' "$cli_metainfo" || fail "not a console application"
grep -q "<binary>zeltrane-cli</binary>" "$cli_metainfo" || fail "<provides> lacks zeltrane-cli"
grep -q "<release version=\"$version\"" "$cli_metainfo" || fail "no release $version for the cli"

# The file type, compiled as the system compiles it: *.zlt, case-sensitive, with its comment.
mime="$share/mime"
[ -f "$mime/packages/$id.xml" ] || fail "no mime package $id.xml"
update-mime-database "$mime" || fail "update-mime-database rejected the package"
grep -qx '50:application/x-zeltrane:\*.zlt:cs' "$mime/globs2" || fail "*.zlt glob: $(cat "$mime/globs2")"
grep -q 'Zeltrane encrypted file' "$mime/application/x-zeltrane.xml" || fail "no comment"
# A strong file's magic is sniffed: in the compiled magic, and where GIO is installed, a strong
# file renamed (no .zlt) is still of the type, and other bytes are not.
LC_ALL=C grep -aq $'^>0=\x00\x04\x89ZLT\n1>4=\x00\x04\r\n\x1a\n$' "$mime/magic" ||
    fail "no strong magic in the compiled database"
if command -v gio >/dev/null; then
    printf '\x89ZLT\r\n\x1a\n\x03\x00 and the rest' >"$dest/renamed"
    printf '\x89ZLT\r\n\x1a\x0b\x03\x00 and the rest' >"$dest/almost"
    for file in renamed almost; do
        type="$(XDG_DATA_DIRS="$share" XDG_DATA_HOME="$dest/none" gio info \
            -a standard::content-type "$dest/$file" | sed -n 's/.*content-type: //p')"
        case "$file:$type" in
        renamed:application/x-zeltrane | almost:application/octet-stream) ;;
        *) fail "a strong file's magic: $file is $type" ;;
        esac
    done
fi
grep -qx "application/x-zeltrane:application-x-zeltrane" "$mime/icons" ||
    fail "file type icon: $(cat "$mime/icons")"

# The program's and the file type's icons: scalable, symbolic (the program's), and drawn at
# every size from 16 to 512.
hicolor="$share/icons/hicolor"
for icon in scalable/apps/$id.svg symbolic/apps/$id-symbolic.svg \
    scalable/mimetypes/application-x-zeltrane.svg; do
    file "$hicolor/$icon" | grep -q 'SVG Scalable Vector Graphics image' || fail "no SVG $icon"
done
for size in 16 24 32 48 64 128 256 512; do
    for icon in apps/$id.png mimetypes/application-x-zeltrane.png; do
        icon="$hicolor/${size}x${size}/$icon"
        file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not $size x $size"
    done
done
# The file managers' entries: each where its file manager reads it, named as the menus show
# them, starting the program with the selected files' paths.
for verb in Encrypt Decrypt; do
    low="${verb,,}"
    for entry in kio/servicemenus/zeltrane-$low.desktop nemo/actions/zeltrane-$low.nemo_action \
        Thunar/sendto/zeltrane-$low.desktop file-manager/actions/zeltrane-$low.desktop; do
        [ -f "$share/$entry" ] || fail "no $entry installed"
        grep -qx "Name=$verb with Zeltrane" "$share/$entry" || fail "$entry is not named '$verb with Zeltrane'"
        grep -qx 'Exec=zeltrane %F' "$share/$entry" || fail "$entry does not start zeltrane %F"
    done
    # Thunar's Send To entries are desktop entries of type Application.
    desktop-file-validate "$share/Thunar/sendto/zeltrane-$low.desktop" ||
        fail "desktop-file-validate reported errors for Thunar's $low entry"
done
grep -qx 'ExcludeServiceTypes=application/x-zeltrane' "$share/kio/servicemenus/zeltrane-encrypt.desktop" ||
    fail "Dolphin's Encrypt is offered for .zlt files"
grep -qx 'MimeTypes=all/allfiles;!application/x-zeltrane;' \
    "$share/file-manager/actions/zeltrane-encrypt.desktop" || fail "the freedesktop Encrypt's types"
extension="$share/nautilus-python/extensions/zeltrane.py"
[ -f "$extension" ] || fail "no nautilus-python extension installed"
python3 -c 'import ast, sys; ast.parse(open(sys.argv[1]).read(), sys.argv[1])' "$extension" ||
    fail "the nautilus-python extension does not parse"
[ -x "$dest/usr/bin/zeltrane" ] || fail "no program installed"
echo "installed files valid"
