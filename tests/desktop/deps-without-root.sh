#!/usr/bin/env bash
# The set-up script run by a user who is not root and has no sudo, against a package it finds
# missing: one line naming the command to run as root, status 1, nothing installed or logged.
# Run both with the user's PATH (where a sudo, if any, refuses that user) and with a PATH
# that has no sudo at all.
set -euo pipefail
src="$1"
missing=zeltrane-test-no-such-package
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    as_user=()
fi
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
chmod 755 "$bin"
for tool in bash env dpkg-query grep id dirname mkdir tail cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done

log="$src/build/deps.log"
before="$(stat -c %Y "$log" 2>/dev/null || echo none)"
for path in "$PATH" "$bin"; do
    status=0
    out="$("${as_user[@]}" env -i HOME=/ PATH="$path" bash "$src/scripts/deps.sh" "$missing" \
        2>&1 </dev/null)" || status=$?
    [ "$status" -eq 1 ] || fail "status $status with PATH=$path: $out"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "not one line: $out"
    case "$out" in
    "Zeltrane needs packages that are not installed; as root, run: apt-get install "*"$missing")
        ;;
    *) fail "unexpected message: $out" ;;
    esac
done
[ "$(stat -c %Y "$log" 2>/dev/null || echo none)" = "$before" ] || fail "the log was written"
echo "ok: $out"
