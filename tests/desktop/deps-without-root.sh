#!/usr/bin/env bash
# The set-up script run by a user who is not root and has no sudo, against a package it finds
# missing: one line naming the command to run as root, status 1, nothing installed or logged.
# Runs a copy of scripts/deps.sh in a folder any user can read, with a PATH that has no sudo,
# and (where a sudo would refuse that user) with the usual PATH too.
set -euo pipefail
src="$1"
missing=zeltrane-test-no-such-package
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir -m 755 "$tmp/scripts" "$tmp/bin"
cp "$src/scripts/deps.sh" "$tmp/scripts/deps.sh"
chmod 644 "$tmp/scripts/deps.sh"
for tool in bash env dpkg-query grep id dirname mkdir tail cat; do
    ln -s "$(command -v "$tool")" "$tmp/bin/$tool"
done

# Root runs it as nobody, whom any sudo refuses; a user whose own sudo works tries only the
# PATH without it.
paths=("$tmp/bin")
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    paths+=("$PATH")
else
    as_user=()
    sudo -n true 2>/dev/null || paths+=("$PATH")
fi

for path in "${paths[@]}"; do
    status=0
    out="$("${as_user[@]}" env -i HOME=/ PATH="$path" bash "$tmp/scripts/deps.sh" "$missing" \
        2>&1 </dev/null)" || status=$?
    [ "$status" -eq 1 ] || fail "status $status with PATH=$path: $out"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "not one line: $out"
    case "$out" in
    "Zeltrane needs packages that are not installed; as root, run: apt-get update && apt-get install "*"$missing") ;;
    *) fail "unexpected message: $out" ;;
    esac
done
[ ! -e "$tmp/build" ] || fail "it made build/ (a log) without installing anything"
echo "ok: $out"
