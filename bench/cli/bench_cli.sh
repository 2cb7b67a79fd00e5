#!/usr/bin/env bash
# Times the real zeltrane-cli, whole process, beside cp on /dev/shm, in alternating pairs, each
# writing fresh outputs, and prints every pair and the median ratio of each case:
#   one file of SIZE_MIB (default 1024) against `cp --reflink=never` (goal <= 1.05),
#   10,000 files of 4 KiB on one command line against `cp -r` of their folder (goal <= 1.3).
#
#   bench/cli/bench_cli.sh [path to zeltrane-cli]   (PAIRS=n, SIZE_MIB=n to change them)
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${1:-}
if [ -z "$bin" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target zeltrane-cli >/dev/null
    bin=build/release/cli/zeltrane-cli
fi
pairs=${PAIRS:-11}
. bench/common.sh
size_mib=${SIZE_MIB:-1024}
files=10000

work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
need_free_mib /dev/shm $((size_mib * 2 + 200))
printf 'bench password\n' >"$work/password"
head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$work/big"
mkdir "$work/src"
head -c $((files * 4096)) /dev/urandom | (cd "$work/src" && split -b 4096 -a 5 - f)

cli() {
    "$bin" --quiet --password-fd 3 "$@" 3<"$work/password" </dev/null
}

big_cli() {
    rm -f "$work/big.zlt"
    seconds cli "$work/big"
}
big_cp() {
    rm -f "$work/copy"
    seconds cp --reflink=never "$work/big" "$work/copy"
}
many_cli() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cli "$work/src"/f*
}
many_cp() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cp -r "$work/src" "$work/copy"
}

run_pairs "one file of $size_mib MiB: zeltrane-cli / cp --reflink=never" big_cli big_cp
big_median=$median_ratio
rm -f "$work/big.zlt" "$work/copy"
run_pairs "$files files of 4 KiB: zeltrane-cli / cp -r" many_cli many_cp
many_median=$median_ratio

echo "median ratio, $size_mib MiB file, zeltrane-cli / cp --reflink=never over $pairs pairs: $big_median (goal <= 1.05)"
echo "median ratio, $files files of 4 KiB, zeltrane-cli / cp -r over $pairs pairs: $many_median (goal <= 1.3)"
