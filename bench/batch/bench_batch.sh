#!/usr/bin/env bash
# Times the batch run over 10,000 files of 4 KiB (delete sources off) beside cp -r of the same
# folder on /dev/shm, alternating which goes first, and prints the median of the paired ratios.
# Then, on the disk (DISK_DIR, default /var/tmp; not tmpfs), the run with delete sources on
# beside cp -r + sync + rm -r of the same folder (DISK_FILES files, default 10,000).
#   bench/batch/bench_batch.sh [path to bench_batch]   (PAIRS=n for another number of pairs)
set -euo pipefail
bin=${1:-build/release/bench/batch/bench_batch}
pairs=${PAIRS:-11}
disk_pairs=${DISK_PAIRS:-$pairs}
disk_files=${DISK_FILES:-10000}
work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
disk=$(mktemp -d "${DISK_DIR:-/var/tmp}/zeltrane-bench-XXXXXX")
trap 'rm -rf "$work" "$disk"' EXIT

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
echo "median ratio batch / cp -r over $pairs pairs: $median (goal <= 1.3)"

# Delete sources on, on the disk (DISK_PAIRS=0 skips it). Each side starts from a fresh copy
# of the same files, written back to the disk before the clock starts.
((disk_pairs > 0)) || exit 0
"$bin" --make "$disk/pristine" "$disk_files" 4096
fresh() {
    rm -rf "$disk/src" "$disk/copy"
    cp -r "$disk/pristine" "$disk/src"
    sync
}
copy_sync_remove() {
    cp -r "$disk/src" "$disk/copy" && sync && rm -r "$disk/src"
}
ratios=()
printf '%4s %10s %10s %7s   (%s, %d files, delete sources on)\n' pair batch_s cp_s ratio \
    "$(df --output=fstype "$disk" | tail -1)" "$disk_files"
for ((i = 0; i < disk_pairs; i++)); do
    if ((i % 2 == 0)); then
        fresh; batch=$(seconds "$bin" --delete "$disk/src")
        fresh; copy=$(seconds copy_sync_remove)
    else
        fresh; copy=$(seconds copy_sync_remove)
        fresh; batch=$(seconds "$bin" --delete "$disk/src")
    fi
    ratio=$(awk -v a="$batch" -v b="$copy" 'BEGIN { printf "%.3f", a / b }')
    ratios+=("$ratio")
    printf '%4d %10s %10s %7s\n' "$i" "$batch" "$copy" "$ratio"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "median ratio batch --delete / (cp -r + sync + rm -r) over $disk_pairs pairs: $median (goal <= 1.5)"
