#!/usr/bin/env bash
# Fails while a catalogue is not complete for the sources: a text of the sources it lacks or has
# unfinished, an entry the sources no longer have, or (gettext) a format that msgfmt --check
# refuses. The catalogues themselves are left as they are; copies are updated and read.
#   check-catalogues.sh ts WORK SOURCE_DIR "LUPDATE_OPTIONS" "SOURCES" TS_FILE...
#   check-catalogues.sh po WORK POT_COMMAND_FILE PO_FILE...
set -euo pipefail
kind="$1" work="$2"
shift 2
rm -rf "$work"
mkdir -p "$work"
bad=0
if [ "$kind" = ts ]; then
    src="$1" options="$2" sources="$3"
    shift 3
    read -r -a opts <<<"$options"
    read -r -a files <<<"$sources"
    for ts in "$@"; do
        copy="$work/$(basename "$ts")"
        cp "$ts" "$copy"
        (cd "$src" && "$LUPDATE" -silent "${opts[@]}" "${files[@]}" -ts "$copy" >/dev/null)
        if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$copy" >"$work/left" ||
            grep -q '<translation></translation>' "$copy"; then
            echo "$(basename "$ts"): not complete for the sources (lupdate target brings it up to date):" >&2
            grep -B 3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | head -n 20 >&2 || true
            bad=1
        fi
    done
else
    pot="$1"
    shift
    for po in "$@"; do
        name="$(basename "$po")"
        msgfmt --check -o /dev/null "$po" || { echo "$name: msgfmt --check fails" >&2; bad=1; continue; }
        msgmerge --quiet --no-fuzzy-matching -o "$work/$name" "$po" "$pot"
        stats="$(LC_ALL=C msgfmt --statistics -o /dev/null "$work/$name" 2>&1)"
        if grep -q -E 'fuzzy|untranslated' <<<"$stats" || grep -q '^#~' "$work/$name"; then
            # untranslated: new in the sources; #~: no longer in them
            echo "$name: not complete for the sources ($stats):" >&2
            msgattrib --untranslated "$work/$name" | grep -A1 '^msgid' | head -n 20 >&2 || true
            grep -A1 '^#~ msgid' "$work/$name" | head -n 20 >&2 || true
            bad=1
        fi
    done
fi
[ "$bad" -eq 0 ] || exit 1
touch "$work/ok"
