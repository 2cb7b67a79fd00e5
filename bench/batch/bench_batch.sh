#!/usr/bin/env bash
# Times the batch run over 10,000 files of 4 KiB (delete sources off) beside cp -r of the same
# folder on /dev/shm, alternating which goes first, and prints the median of the paired ratios.
#   bench/batch/bench_batch.sh [path to bench_batch]   (PAIRS=n for another number of pairs)
set -euo pipefail
bin=${1:-build/release/bench/batch/bench_batch}
pairs=${PAIRS:-11}
work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

"$bin" --make "$work/src" 10000 4096

# Seconds the command took, wall clock.
seconds() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

# Both start from the same state: no outputs in the folder, no copy of it.
reset() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
}

ratios=()
printf '%4s %10s %10s %7s\n' pair batch_s cp_s ratio
for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
        reset; batch=$(seconds "$bin" "$work/src")
        reset; copy=$(seconds cp -r "$work/src" "$work/copy")
    else
        reset; copy=$(seconds cp -r "$work/src" "$work/copy")
        reset; batch=$(seconds "$bin" "$work/src")
    fi
    ratio=$(awk -v a="$batch" -v b="$copy" 'BEGIN { printf "%.3f", a / b }')
    ratios+=("$ratio")
    printf '%4d %10s %10s %7s\n' "$i" "$batch" "$copy" "$ratio"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "median ratio batch / cp -r over $pairs pairs: $median (goal <= 1.5)"
