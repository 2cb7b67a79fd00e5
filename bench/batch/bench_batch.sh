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

. "$(dirname "$0")/../common.sh"

# Each side starts from the same state: no outputs in the folder, no copy of it.
reset() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
}
batch_run() { reset; seconds "$bin" "$work/src"; }
copy_run() { reset; seconds cp -r "$work/src" "$work/copy"; }
run_pairs "10,000 files of 4 KiB on /dev/shm: batch / cp -r" batch_run copy_run
echo "median ratio batch / cp -r over $pairs pairs: $median_ratio (goal <= 1.3)"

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
batch_delete_run() { fresh; seconds "$bin" --delete "$disk/src"; }
copy_delete_run() { fresh; seconds copy_sync_remove; }
PAIRS=$disk_pairs run_pairs \
    "$(df --output=fstype "$disk" | tail -1), $disk_files files, delete sources on: batch --delete / cp -r + sync + rm -r" \
    batch_delete_run copy_delete_run
echo "median ratio batch --delete / (cp -r + sync + rm -r) over $disk_pairs pairs: $median_ratio (goal <= 1.5)"
