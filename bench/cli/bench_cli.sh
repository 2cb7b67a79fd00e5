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
size_mib=${SIZE_MIB:-1024}
files=10000

work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
free_mib=$(($(df --output=avail -k /dev/shm | tail -1) / 1024))
if [ "$free_mib" -lt $((size_mib * 2 + 200)) ]; then
    echo "need $((size_mib * 2 + 200)) MiB free in /dev/shm, have $free_mib" >&2
    exit 1
fi
printf 'bench password\n' >"$work/password"
head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$work/big"
mkdir "$work/src"
head -c $((files * 4096)) /dev/urandom | (cd "$work/src" && split -b 4096 -a 5 - f)

# Seconds the command took, wall clock.
seconds() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

cli() {
    "$bin" --quiet --password-fd 3 "$@" 3<"$work/password" </dev/null
}

median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs one case: $1 its name, then the two reset-and-run functions.
run_case() {
    local name=$1 ours=$2 theirs=$3 ratios=() t_ours t_theirs ratio i
    "$ours" >/dev/null
    "$theirs" >/dev/null  # one untimed run of each: first writes after making the input are slower
    printf '%s\n%4s %10s %10s %7s\n' "$name" pair cli_s cp_s ratio
    for ((i = 0; i < pairs; i++)); do
        if ((i % 2 == 0)); then
            t_ours=$("$ours")
            t_theirs=$("$theirs")
        else
            t_theirs=$("$theirs")
            t_ours=$("$ours")
        fi
        ratio=$(awk -v a="$t_ours" -v b="$t_theirs" 'BEGIN { printf "%.3f", a / b }')
        ratios+=("$ratio")
        printf '%4d %10s %10s %7s\n' "$i" "$t_ours" "$t_theirs" "$ratio"
    done
    median_ratio=$(median "${ratios[@]}")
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

run_case "one file of $size_mib MiB: zeltrane-cli / cp --reflink=never" big_cli big_cp
big_median=$median_ratio
rm -f "$work/big.zlt" "$work/copy"
run_case "$files files of 4 KiB: zeltrane-cli / cp -r" many_cli many_cp
many_median=$median_ratio

echo "median ratio, $size_mib MiB file, zeltrane-cli / cp --reflink=never over $pairs pairs: $big_median (goal <= 1.05)"
echo "median ratio, $files files of 4 KiB, zeltrane-cli / cp -r over $pairs pairs: $many_median (goal <= 1.3)"
