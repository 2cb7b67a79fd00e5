#!/usr/bin/env bash
# The Run command (through the scripted window) beside a plain copy of the same files, in
# alternating pairs, each side starting from the same state; prints every pair and the median
# of the paired ratios, with the goal:
#   small    10,000 files of 4 KiB on /dev/shm, fresh outputs, against cp -r (goal <= 1.25);
#   replace  the same with every output there already, ask off, against cp -r over an existing
#            copy (reported, no goal);
#   disk     delete sources on, on the disk (DISK_DIR, default /var/tmp; not tmpfs), against
#            cp -r + sync + rm -r of the same folder (DISK_FILES files, default 10,000; goal
#            <= 1.3);
#   large    one file of SIZE_MIB (default 1024) on /dev/shm against cp --reflink=never
#            (goal <= 1.05), then on the disk, each followed by sync, against cp + sync (goal
#            <= 1.1).
#   bench/batch/bench_batch.sh [path to bench_batch]
#   PAIRS=n (default 11), PARTS="small replace disk large" (the default: all), DISK_DIR, ...
set -euo pipefail
bin=${1:-build/release/bench/batch/bench_batch}
pairs=${PAIRS:-11}
parts=${PARTS:-small replace disk large}
disk_files=${DISK_FILES:-10000}
size_mib=${SIZE_MIB:-1024}
work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
disk=$(mktemp -d "${DISK_DIR:-/var/tmp}/zeltrane-bench-XXXXXX")
trap 'rm -rf "$work" "$disk"' EXIT
. "$(dirname "$0")/../common.sh"
summary=()
wanted() { [[ " $parts " == *" $1 "* ]]; }

if wanted small || wanted replace; then
    "$bin" --make "$work/src" 10000 4096
fi

if wanted small; then
    # No outputs in the folder, no copy of it.
    reset() {
        find "$work/src" -name '*.zlt' -delete
        rm -rf "$work/copy"
    }
    batch_run() { reset; seconds "$bin" "$work/src"; }
    copy_run() { reset; seconds cp -r "$work/src" "$work/copy"; }
    run_pairs "10,000 files of 4 KiB on /dev/shm: batch / cp -r" batch_run copy_run
    summary+=("10,000 x 4 KiB, batch / cp -r over $pairs pairs: $median_ratio (goal <= 1.25)")
fi

if wanted replace; then
    # Every output, and every file of the copy, is there already and is replaced.
    "$bin" "$work/src" >/dev/null
    cp -r "$work/src" "$work/copy"
    replace_run() { seconds "$bin" --overwrite "$work/src"; }
    copy_over_run() { seconds cp -r "$work/src/." "$work/copy"; }
    run_pairs "10,000 files of 4 KiB on /dev/shm, replacing: batch --overwrite / cp -r over a copy" \
        replace_run copy_over_run
    summary+=("10,000 x 4 KiB replaced, batch --overwrite / cp -r over a copy over $pairs pairs: $median_ratio (reported)")
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
fi

if wanted disk; then
    # Each side starts from a fresh copy of the same files, written back before the clock starts.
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
    run_pairs \
        "$(df --output=fstype "$disk" | tail -1), $disk_files files, delete sources on: batch --delete / cp -r + sync + rm -r" \
        batch_delete_run copy_delete_run
    summary+=("$(df --output=fstype "$disk" | tail -1), $disk_files x 4 KiB, delete sources on, batch --delete / (cp -r + sync + rm -r) over $pairs pairs: $median_ratio (goal <= 1.3)")
    rm -rf "$disk/pristine" "$disk/src" "$disk/copy"
fi

if wanted large; then
    # One file alone in its folder; fresh outputs, the old ones gone from the disk first.
    need_free_mib /dev/shm $((size_mib * 2 + 100))
    need_free_mib "$disk" $((size_mib * 2 + 100))
    for place in "$work" "$disk"; do
        mkdir -p "$place/one"
        head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$place/one/big"
    done
    sync
    clear_outputs() {
        rm -f "$1/one/big.zlt" "$1/copy"
        sync
    }
    shm_batch() { clear_outputs "$work"; seconds "$bin" "$work/one"; }
    shm_copy() { clear_outputs "$work"; seconds cp --reflink=never "$work/one/big" "$work/copy"; }
    run_pairs "one file of $size_mib MiB on /dev/shm: batch / cp --reflink=never" shm_batch shm_copy
    summary+=("$size_mib MiB on /dev/shm, batch / cp --reflink=never over $pairs pairs: $median_ratio (goal <= 1.05)")
    clear_outputs "$work"
    rm -rf "$work/one"
    batch_sync() { "$bin" "$disk/one" && sync; }
    copy_sync() { cp --reflink=never "$disk/one/big" "$disk/copy" && sync; }
    disk_batch() { clear_outputs "$disk"; seconds batch_sync; }
    disk_copy() { clear_outputs "$disk"; seconds copy_sync; }
    run_pairs \
        "one file of $size_mib MiB on $(df --output=fstype "$disk" | tail -1), then sync: batch + sync / cp --reflink=never + sync" \
        disk_batch disk_copy
    summary+=("$size_mib MiB on $(df --output=fstype "$disk" | tail -1) with sync, (batch + sync) / (cp --reflink=never + sync) over $pairs pairs: $median_ratio (goal <= 1.1)")
fi

printf '%s\n' "" "Medians of the paired ratios:" "${summary[@]}"
