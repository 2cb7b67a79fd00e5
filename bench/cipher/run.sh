#!/usr/bin/env bash
# Times the cipher against `cp --reflink=never` on the same file held in memory (/dev/shm),
# side by side in alternating rounds, each writing a fresh output: the engine alone, and the
# Run command (whole-or-nothing output, progress after every block). Prints every round, the
# median ratios engine/cp and run/cp and the peak memory of each.
#
#   bench/cipher/run.sh [SIZE_MIB [PAIRS]]      (defaults: 1024 MiB, 7 pairs)
#
# With DISK_DIR set (a folder on a real disk, e.g. an ext4 mount) the files live there and each
# timed command is followed by `sync`: what a user waits for (goal <= 1.1 with no slow pair).
set -euo pipefail
cd "$(dirname "$0")/../.."

size_mib=${1:-1024}
pairs=${2:-7}
password="bench password"
. bench/common.sh

if [ ! -x /usr/bin/time ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq time
fi
cmake --preset release >/dev/null
cmake --build --preset release --target bench_cipher >/dev/null
bench=build/release/bench/cipher/bench_cipher

disk=${DISK_DIR:-}
goal=1.05
[ -z "$disk" ] || goal="1.1 with sync"
work=$(mktemp -d "${disk:-/dev/shm}/zeltrane-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
need_free_mib "${disk:-/dev/shm}" $((size_mib * 2 + 64))
"$bench" make "$work/in" $((size_mib * 1024 * 1024))

# Runs one command with a fresh output; sets seconds and rss_kib.
run_one() {
    rm -f "$work/out" "$work/in.zlt"
    [ -z "$disk" ] || sync
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null
    [ -z "$disk" ] || sync
    end=$EPOCHREALTIME
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    rss_kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
}

# One untimed run of each first: the first writes after the input was made are slower.
run_one "$bench" "$work/in" "$work/out" "$password"
run_one "$bench" run "$work/in" "$password"
run_one cp --reflink=never "$work/in" "$work/out"

engine_ratios=()
run_ratios=()
peak_engine=0
peak_run=0
peak_cp=0
printf '%-5s %10s %10s %10s %8s %8s\n' round engine_s run_s cp_s engine run
for ((i = 1; i <= pairs; i++)); do
    # Rotate which goes first, so that none always finds the machine warmer.
    for step in $(case $((i % 3)) in 0) echo e r c ;; 1) echo c e r ;; 2) echo r c e ;; esac); do
        case $step in
            e) run_one "$bench" "$work/in" "$work/out" "$password"; t_engine=$seconds r_engine=$rss_kib ;;
            r) run_one "$bench" run "$work/in" "$password"; t_run=$seconds r_run=$rss_kib ;;
            c) run_one cp --reflink=never "$work/in" "$work/out"; t_cp=$seconds r_cp=$rss_kib ;;
        esac
    done
    engine_ratio=$(awk -v a="$t_engine" -v b="$t_cp" 'BEGIN { printf "%.6f", a / b }')
    run_ratio=$(awk -v a="$t_run" -v b="$t_cp" 'BEGIN { printf "%.6f", a / b }')
    engine_ratios+=("$engine_ratio")
    run_ratios+=("$run_ratio")
    ((r_engine > peak_engine)) && peak_engine=$r_engine
    ((r_run > peak_run)) && peak_run=$r_run
    ((r_cp > peak_cp)) && peak_cp=$r_cp
    printf '%-5d %10.3f %10.3f %10.3f %8.3f %8.3f\n' "$i" "$t_engine" "$t_run" "$t_cp" \
        "$engine_ratio" "$run_ratio"
done

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
printf 'file %d MiB, %d rounds\n' "$size_mib" "$pairs"
printf "median ratio engine/cp: %.3f, run/cp: %.3f (goal <= %s)\n" \
    "$(median "${engine_ratios[@]}")" "$(median "${run_ratios[@]}")" "$goal"
printf 'peak memory (max RSS): engine %s MiB, run %s MiB, cp %s MiB (goal < 16 MiB)\n' \
    "$(mib "$peak_engine")" "$(mib "$peak_run")" "$(mib "$peak_cp")"
