#!/usr/bin/env bash
# The strong format, whole zeltrane-cli processes beside cp on /dev/shm, in alternating pairs
# (medians of PAIRS, default 11), the classic format's figures beside them:
#   the key derivation alone (median of 7), with the default limits;
#   one file of SIZE_MIB (default 1024): strong encryption and decryption, and classic
#     encryption, against `cp --reflink=never` (goal: strong <= 1.3 x cp + one derivation);
#   10,000 files of 4 KiB: strong and classic encryption against `cp -r` (goal: strong
#     <= 1.6 x cp -r + one derivation);
#   the peak memory of each strong run (goal: the derivation's memory + at most 32 MiB).
# "less derivation": each strong run's time less its derivation, timed just before it in the same
# way (a strong run over a 1-byte file less a classic run over it: the program's start cancels).
#
#   bench/strong/bench_strong.sh [path to zeltrane-cli]
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${1:-}
cmake --preset release >/dev/null
cmake --build --preset release --target zeltrane-cli bench_strong >/dev/null
[ -n "$bin" ] || bin=build/release/cli/zeltrane-cli
bench=build/release/bench/strong/bench_strong
pairs=${PAIRS:-11}
. bench/common.sh
size_mib=${SIZE_MIB:-1024}
files=10000
if [ ! -x /usr/bin/time ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq time
fi

work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
need_free_mib /dev/shm $((size_mib * 3 + 300))
printf 'bench password\n' >"$work/password"
head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$work/big"
mkdir "$work/src" "$work/sealed"
head -c $((files * 4096)) /dev/urandom | (cd "$work/src" && split -b 4096 -a 5 - f)

cli() {
    "$bin" --quiet --password-fd 3 "$@" 3<"$work/password" </dev/null
}

derivations=()
for i in 1 2 3 4 5 6 7; do
    derivations+=("$("$bench" derive)")
done
derive=$(median "${derivations[@]}")
# A strong copy of the big file to decrypt, made once.
cli --strong "$work/big"
mv "$work/big.zlt" "$work/sealed/big.zlt"

printf x >"$work/tiny"
# The seconds of one derivation in a run, now.
derive_now() {
    local strong classic
    rm -f "$work/tiny.zlt"
    strong=$(seconds cli --strong "$work/tiny")
    rm -f "$work/tiny.zlt"
    classic=$(seconds cli "$work/tiny")
    rm -f "$work/tiny.zlt"
    awk -v a="$strong" -v b="$classic" 'BEGIN { printf "%.4f", a - b }'
}
# Runs zeltrane-cli with the arguments; prints its seconds less one derivation.
strong_less_derive() {
    local d t
    d=$(derive_now)
    t=$(seconds cli "$@")
    awk -v a="$t" -v d="$d" 'BEGIN { printf "%.4f", a - d }'
}

strong_enc() {
    rm -f "$work/big.zlt"
    strong_less_derive --strong "$work/big"
}
strong_dec() {
    rm -f "$work/sealed/big"
    strong_less_derive "$work/sealed/big.zlt"
}
classic_enc() {
    rm -f "$work/big.zlt"
    seconds cli "$work/big"
}
big_cp() {
    rm -f "$work/copy"
    seconds cp --reflink=never "$work/big" "$work/copy"
}
many_strong() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    strong_less_derive --strong "$work/src"/f*
}
many_classic() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cli "$work/src"/f*
}
many_cp() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cp -r "$work/src" "$work/copy"
}

# Peak memory (KiB) of one zeltrane-cli run over the arguments.
peak_kib() {
    /usr/bin/time -f '%M' -o "$work/time" "$bin" --quiet --password-fd 3 "$@" \
        3<"$work/password" </dev/null >/dev/null
    tail -n 1 "$work/time"
}

run_pairs "$size_mib MiB, strong encryption less derivation / cp --reflink=never" strong_enc big_cp
r_enc=$median_ratio
rm -f "$work/big.zlt" "$work/copy"
run_pairs "$size_mib MiB, strong decryption less derivation / cp --reflink=never" strong_dec big_cp
r_dec=$median_ratio
rm -f "$work/sealed/big" "$work/copy"
run_pairs "$size_mib MiB, classic encryption / cp --reflink=never" classic_enc big_cp
r_classic=$median_ratio
rm -f "$work/big.zlt" "$work/copy"
run_pairs "$files files of 4 KiB, strong encryption less derivation / cp -r" many_strong many_cp
r_many=$median_ratio
run_pairs "$files files of 4 KiB, classic encryption / cp -r" many_classic many_cp
r_many_classic=$median_ratio
find "$work/src" -name '*.zlt' -delete
rm -rf "$work/copy"

rm -f "$work/big.zlt"
peak_enc=$(peak_kib --strong "$work/big")
rm -f "$work/sealed/big"
peak_dec=$(peak_kib "$work/sealed/big.zlt")
peak_many=$(peak_kib --strong "$work/src"/f*)
rm -f "$work/big.zlt"
peak_classic=$(peak_kib "$work/big")

memory_kib=$(("$(sed -n 's/.*kStrongDefaultMemoryKiB = \([0-9]*\) \* 1024;.*/\1/p' cipher/StrongFormat.h)" * 1024))
echo
echo "key derivation (default limits, $((memory_kib / 1024)) MiB): median ${derive} s of 7"
echo "median ratios over $pairs pairs (strong ones less one derivation):"
echo "  $size_mib MiB strong encryption / cp --reflink=never: $r_enc (goal <= 1.3)"
echo "  $size_mib MiB strong decryption / cp --reflink=never: $r_dec (goal <= 1.3)"
echo "  $size_mib MiB classic encryption / cp --reflink=never: $r_classic"
echo "  $files x 4 KiB strong encryption / cp -r: $r_many (goal <= 1.6)"
echo "  $files x 4 KiB classic encryption / cp -r: $r_many_classic"
echo "peak memory: strong encryption $((peak_enc / 1024)) MiB, strong decryption" \
    "$((peak_dec / 1024)) MiB, $files strong files $((peak_many / 1024)) MiB, classic" \
    "$((peak_classic / 1024)) MiB (goal: strong <= $((memory_kib / 1024 + 32)) MiB)"
