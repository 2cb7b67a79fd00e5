#!/usr/bin/env bash
# Times the cipher against `cp --reflink=never` on the same file held in memory (/dev/shm),
# side by side in alternating pairs, each writing a fresh output. Prints every pair, the median
# ratio cipher/cp and the peak memory of both.
#
#   bench/cipher/run.sh [SIZE_MIB [PAIRS]]      (defaults: 1024 MiB, 7 pairs)
set -euo pipefail
cd "$(dirname "$0")/../.."

size_mib=${1:-1024}
pairs=${2:-7}
password="bench password"

if [ ! -x /usr/bin/time ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq time
fi
cmake --preset release >/dev/null
cmake --build --preset release --target bench_cipher >/dev/null
bench=build/release/bench/cipher/bench_cipher

work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
free_mib=$(($(df --output=avail -k /dev/shm | tail -1) / 1024))
if [ "$free_mib" -lt $((size_mib * 2 + 64)) ]; then
    echo "need $((size_mib * 2 + 64)) MiB free in /dev/shm, have $free_mib" >&2
    exit 1
fi
"$bench" make "$work/in" $((size_mib * 1024 * 1024))

# Runs one command with a fresh output; sets seconds and rss_kib.
run_one() {
    rm -f "$work/out"
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null
    end=$EPOCHREALTIME
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    rss_kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
}

# One untimed run of each first: the first writes after the input was made are slower.
run_one "$bench" "$work/in" "$work/out" "$password"
run_one cp --reflink=never "$work/in" "$work/out"

ratios=()
peak_cipher=0
peak_cp=0
printf '%-5s %10s %10s %8s\n' pair cipher_s cp_s ratio
for ((i = 1; i <= pairs; i++)); do
    # Alternate which runs first, so that neither always finds the machine warmer.
    if ((i % 2)); then
        run_one "$bench" "$work/in" "$work/out" "$password"
        t_cipher=$seconds r_cipher=$rss_kib
        run_one cp --reflink=never "$work/in" "$work/out"
        t_cp=$seconds r_cp=$rss_kib
    else
        run_one cp --reflink=never "$work/in" "$work/out"
        t_cp=$seconds r_cp=$rss_kib
        run_one "$bench" "$work/in" "$work/out" "$password"
        t_cipher=$seconds r_cipher=$rss_kib
    fi
    ratio=$(awk -v a="$t_cipher" -v b="$t_cp" 'BEGIN { printf "%.6f", a / b }')
    ratios+=("$ratio")
    ((r_cipher > peak_cipher)) && peak_cipher=$r_cipher
    ((r_cp > peak_cp)) && peak_cp=$r_cp
    printf '%-5d %10.3f %10.3f %8.3f\n' "$i" "$t_cipher" "$t_cp" "$ratio"
done

median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{a[NR] = $1} END {
    if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
printf 'file %d MiB, %d pairs\n' "$size_mib" "$pairs"
printf 'median ratio cipher/cp: %.3f (goal <= 1.10)\n' "$median"
printf 'peak memory (max RSS): cipher %.1f MiB, cp %.1f MiB (goal < 16 MiB)\n' \
    "$(awk -v k="$peak_cipher" 'BEGIN { print k / 1024 }')" "$(awk -v k="$peak_cp" 'BEGIN { print k / 1024 }')"
