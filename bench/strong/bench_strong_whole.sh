#!/usr/bin/env bash
# The strong format as a user meets it: whole zeltrane-cli processes, the key derivation
# included, beside other programs on /dev/shm, in alternating pairs (medians of PAIRS, default 11):
#   one file of SIZE_MIB (default 1024), strong encryption and decryption, against
#     `cp --reflink=never` (goal <= 1.3), `openssl enc -aes-256-ctr -pbkdf2` and, when it is
#     installed, `age -e -r` / `age -d -i` (goal: faster than both, ratio < 1);
#   10,000 files of 4 KiB, `zeltrane-cli -r -e --strong FOLDER` against `cp -r` (goal <= 1.6);
#   the derivation's share of the strong runs (the derivation alone, median of 7);
#   a stop during a hostile key derivation (10 passes over 1 GiB): SIGINT sent once the
#     derivation's memory fills, to the process's end, from a file and as a filter (median of
#     STOPS, default 7; goal <= 0.1 s).
#
#   bench/strong/bench_strong_whole.sh [path to zeltrane-cli]
# PARTS= a selection of `big many stop` (default all three).
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${1:-}
cmake --preset release >/dev/null
cmake --build --preset release --target zeltrane-cli bench_strong >/dev/null
[ -n "$bin" ] || bin=build/release/cli/zeltrane-cli
bench=build/release/bench/strong/bench_strong
pairs=${PAIRS:-11}
stops=${STOPS:-7}
parts=${PARTS:-big many stop}
part() { [[ " $parts " == *" $1 "* ]]; }
. bench/common.sh
size_mib=${SIZE_MIB:-1024}
files=10000

work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
need_free_mib /dev/shm $((size_mib * 4 + 300))
printf 'bench password\n' >"$work/password"
head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$work/big"
mkdir "$work/src" "$work/sealed"
head -c $((files * 4096)) /dev/urandom | (cd "$work/src" && split -b 4096 -a 5 - f)
have_age=0
if command -v age >/dev/null && command -v age-keygen >/dev/null; then
    have_age=1
    age-keygen -o "$work/age-key" 2>/dev/null
    recipient=$(age-keygen -y "$work/age-key")
fi

cli() {
    "$bin" --quiet --password-fd 3 "$@" 3<"$work/password" </dev/null
}
cli --strong "$work/big"
mv "$work/big.zlt" "$work/sealed/big.zlt"
openssl enc -aes-256-ctr -pbkdf2 -pass "file:$work/password" -in "$work/big" -out "$work/sealed/big.ossl"
if [ "$have_age" = 1 ]; then
    age -e -r "$recipient" -o "$work/sealed/big.age" "$work/big"
fi

strong_enc() {
    rm -f "$work/big.zlt"
    seconds cli --strong "$work/big"
}
strong_dec() {
    rm -f "$work/sealed/big"
    seconds cli "$work/sealed/big.zlt"
}
big_cp() {
    rm -f "$work/copy"
    seconds cp --reflink=never "$work/big" "$work/copy"
}
openssl_enc() {
    rm -f "$work/copy"
    seconds openssl enc -aes-256-ctr -pbkdf2 -pass "file:$work/password" -in "$work/big" \
        -out "$work/copy"
}
openssl_dec() {
    rm -f "$work/copy"
    seconds openssl enc -d -aes-256-ctr -pbkdf2 -pass "file:$work/password" \
        -in "$work/sealed/big.ossl" -out "$work/copy"
}
age_enc() {
    rm -f "$work/copy"
    seconds age -e -r "$recipient" -o "$work/copy" "$work/big"
}
age_dec() {
    rm -f "$work/copy"
    seconds age -d -i "$work/age-key" -o "$work/copy" "$work/sealed/big.age"
}
many_strong() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cli -r -e --strong "$work/src"
}
many_cp() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cp -r "$work/src" "$work/copy"
}

derivations=()
for i in 1 2 3 4 5 6 7; do
    derivations+=("$("$bench" derive)")
done
derive=$(median "${derivations[@]}")

results=()
pair() {
    run_pairs "$1" "$2" "$3"
    results+=("  $1: $median_ratio${4:+ ($4)}")
    rm -rf "$work/big.zlt" "$work/sealed/big" "$work/copy"
}
if part big; then
    pair "$size_mib MiB strong encryption / cp --reflink=never" strong_enc big_cp "goal <= 1.3"
    pair "$size_mib MiB strong decryption / cp --reflink=never" strong_dec big_cp "goal <= 1.3"
    pair "$size_mib MiB strong encryption / openssl enc -aes-256-ctr -pbkdf2" strong_enc openssl_enc "goal < 1"
    pair "$size_mib MiB strong decryption / openssl enc -d" strong_dec openssl_dec "goal < 1"
    if [ "$have_age" = 1 ]; then
        pair "$size_mib MiB strong encryption / age -e -r" strong_enc age_enc "goal < 1"
        pair "$size_mib MiB strong decryption / age -d -i" strong_dec age_dec "goal < 1"
    else
        results+=("  age: not installed, not measured")
    fi
fi
if part many; then
    pair "$files x 4 KiB strong -r -e / cp -r" many_strong many_cp "goal <= 1.6"
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
fi

# A header asking for the most the program accepts; the check and the chunk do not matter.
printf '\x89ZLT\r\n\x1a\n\x03\x01\x00\x00\x0a\x00\x00\x00\x00\x00\x10\x00' >"$work/hostile.zlt"
head -c 164 /dev/zero | tr '\0' 'h' >>"$work/hostile.zlt"
resident_kib() {
    local kib
    kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true)
    echo "${kib:-0}"
}
# Seconds from SIGINT, sent once the derivation (a child process of the program's) holds
# 256 MiB, to the end of the program.
stop_latency() {
    local pid child="" sent ended
    rm -f "$work/hostile" "$work/out"
    if [ "$1" = filter ]; then
        "$bin" --quiet --password-fd 3 -d 3<"$work/password" <"$work/hostile.zlt" >"$work/out" &
    else
        "$bin" --quiet --password-fd 3 "$work/hostile.zlt" 3<"$work/password" </dev/null &
    fi
    pid=$!
    until [ -n "$child" ] && [ "$(resident_kib "$child")" -ge $((256 * 1024)) ]; do
        sleep 0.005
        child=$(awk '{ print $1 }' "/proc/$pid/task/$pid/children" 2>/dev/null || true)
    done
    sent=$EPOCHREALTIME
    kill -INT "$pid"
    wait "$pid" || true
    ended=$EPOCHREALTIME
    awk -v a="$sent" -v b="$ended" 'BEGIN { printf "%.4f", b - a }'
}
for mode in file filter; do
    part stop || break
    latencies=()
    printf 'stop during a hostile derivation (%s):' "$mode"
    for ((i = 0; i < stops; i++)); do
        latencies+=("$(stop_latency "$mode")")
        printf ' %s' "${latencies[-1]}"
    done
    echo
    results+=("  stop during a hostile derivation, $mode: median $(median "${latencies[@]}") s of $stops (goal <= 0.1)")
done

echo
if part big; then
    enc_seconds=$(median "$(strong_enc)" "$(strong_enc)" "$(strong_enc)")
    rm -f "$work/big.zlt"
    echo "key derivation (default limits): median $derive s of 7; a whole $size_mib MiB strong" \
        "encryption: median $enc_seconds s of 3, the derivation's share" \
        "$(ratio "$derive" "$enc_seconds")"
fi
echo "median ratios over $pairs pairs, whole processes (derivation included):"
printf '%s\n' "${results[@]}"
