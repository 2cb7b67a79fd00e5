#!/usr/bin/env bash
# Many small files beside cp on /dev/shm, both sides given the same cores with taskset, in
# alternating pairs from the same state; prints every pair and the median of the paired ratios:
#   cli     10,000 x 4 KiB, zeltrane-cli -r -e / cp -r, on each core set of CORES
#           (goals: 1 core <= 1.1, 4 cores <= 0.7);
#   strong  the same with --strong / (cp -r + one derivation), the derivation measured first as
#           a strong run over one empty file less a classic one (goal <= 1.0);
#   window  10,000 x 4 KiB through the window's run (Run pressed in the real window, offscreen)
#           against cp -r, on each core set (goals as cli);
#   perfile zeltrane-cli -r -e over 10,000 and over 100,000 files of 1 KiB: microseconds per
#           file of each, and their ratio (goal: flat, about 1.0);
#   large   one file of SIZE_MIB (default 1024), zeltrane-cli / cp --reflink=never, on the
#           largest core set (goal <= 1.05).
#
#   bench/batch/bench_many.sh [release build folder]
#   PAIRS=n (default 11), CORES="0 0-3" (taskset lists), PARTS="cli strong window perfile large"
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
if [ -z "${1:-}" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target zeltrane-cli bench_batch bench_run_window >/dev/null
fi
cli_bin=$build/cli/zeltrane-cli
window_bin=$build/bench/ui/bench_run_window
make_bin=$build/bench/batch/bench_batch
pairs=${PAIRS:-11}
cores=${CORES:-0 0-3}
parts=${PARTS:-cli strong window perfile large}
size_mib=${SIZE_MIB:-1024}
. bench/common.sh
wanted() { [[ " $parts " == *" $1 "* ]]; }
summary=()

work=$(mktemp -d /dev/shm/zeltrane-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
printf 'bench password\n' >"$work/password"
"$make_bin" --make "$work/src" 10000 4096

# The number of cores in a taskset list such as 0-3,8.
count_cores() {
    local n=0 part
    IFS=, read -ra list <<<"$1"
    for part in "${list[@]}"; do
        if [[ $part == *-* ]]; then
            n=$((n + ${part#*-} - ${part%-*} + 1))
        else
            n=$((n + 1))
        fi
    done
    echo "$n"
}

# No outputs in the folder, no copy beside it.
reset_many() {
    find "$1" -name '*.zlt' -delete
    rm -rf "$work/copy"
}
cli() {
    taskset -c "$set" "$cli_bin" --quiet --password-fd 3 "$@" 3<"$work/password" </dev/null
}
many_cli() { reset_many "$work/src"; seconds cli --recursive --encrypt "$work/src"; }
many_strong() { reset_many "$work/src"; seconds cli --recursive --encrypt --strong "$work/src"; }
many_cp() { reset_many "$work/src"; seconds taskset -c "$set" cp -r "$work/src" "$work/copy"; }
# cp -r and the one derivation a strong run adds, timed as one side.
many_cp_derive() {
    reset_many "$work/src"
    local t
    t=$(seconds taskset -c "$set" cp -r "$work/src" "$work/copy")
    awk -v a="$t" -v b="$derivation" 'BEGIN { printf "%.4f", a + b }'
}

for set in $cores; do
    n=$(count_cores "$set")
    if wanted cli; then
        run_pairs "10,000 x 4 KiB, $n core(s) ($set): zeltrane-cli -r -e / cp -r" many_cli many_cp
        summary+=("10,000 x 4 KiB, $n core(s), zeltrane-cli -r -e / cp -r: $median_ratio (goal <= $([ "$n" -eq 1 ] && echo 1.1 || echo 0.7))")
    fi
    if wanted strong; then
        mkdir -p "$work/one"
        : >"$work/one/empty"
        one_strong() { rm -f "$work/one/empty.zlt"; seconds cli -e --strong "$work/one/empty"; }
        one_classic() { rm -f "$work/one/empty.zlt"; seconds cli -e "$work/one/empty"; }
        derivations=()
        for ((i = 0; i < 5; i++)); do
            s=$(one_strong)
            c=$(one_classic)
            derivations+=("$(awk -v a="$s" -v b="$c" 'BEGIN { printf "%.4f", a - b }')")
        done
        derivation=$(median "${derivations[@]}")
        echo "one derivation, $n core(s): $derivation s (median of 5, strong less classic on an empty file)"
        run_pairs "10,000 x 4 KiB, $n core(s) ($set): zeltrane-cli -r -e --strong / (cp -r + derivation)" \
            many_strong many_cp_derive
        summary+=("10,000 x 4 KiB, $n core(s), strong / (cp -r + one derivation of $derivation s): $median_ratio (goal <= 1.0)")
    fi
    if wanted window; then
        echo "10,000 x 4 KiB, $n core(s) ($set): the window's run (offscreen)"
        out=$(taskset -c "$set" "$window_bin" "$work/src" "$pairs")
        echo "$out"
        out=$(tail -1 <<<"$out")
        summary+=("10,000 x 4 KiB, $n core(s), window's run / cp -r: $(awk '{ print $6 }' <<<"$out") (goal <= $([ "$n" -eq 1 ] && echo 1.1 || echo 0.7)); window / direct call: $(awk '{ print $5 }' <<<"$out")")
    fi
done
rm -rf "$work/src" "$work/copy" "$work/one"

# The largest core set for the rest.
set=${cores##* }
n=$(count_cores "$set")

if wanted perfile; then
    per_file() {
        local count=$1 folder=$work/perfile$1 t c
        "$make_bin" --make "$folder" "$count" 1024
        local ours=() theirs=()
        for ((i = 0; i < ${PER_FILE_PAIRS:-5}; i++)); do
            reset_many "$folder"
            t=$(seconds cli --recursive --encrypt "$folder")
            reset_many "$folder"
            c=$(seconds taskset -c "$set" cp -r "$folder" "$work/copy")
            ours+=("$t")
            theirs+=("$c")
        done
        reset_many "$folder"
        rm -rf "$folder"
        local mo mt
        mo=$(median "${ours[@]}")
        mt=$(median "${theirs[@]}")
        per_file_us=$(awk -v t="$mo" -v n="$count" 'BEGIN { printf "%.2f", t * 1e6 / n }')
        echo "$count x 1 KiB, $n core(s): zeltrane-cli -r -e $mo s ($per_file_us us a file), cp -r $mt s ($(awk -v t="$mt" -v n="$count" 'BEGIN { printf "%.2f", t * 1e6 / n }') us a file)"
    }
    per_file 10000
    small=$per_file_us
    per_file 100000
    large=$per_file_us
    summary+=("cost a file, 100,000 / 10,000 files of 1 KiB, $n core(s): $large us / $small us = $(ratio "$large" "$small") (goal: flat)")
fi

if wanted large; then
    need_free_mib /dev/shm $((size_mib * 2 + 200))
    mkdir -p "$work/one"
    head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$work/one/big"
    big_cli() { rm -f "$work/one/big.zlt"; seconds cli -e "$work/one/big"; }
    big_cp() { rm -f "$work/copy"; seconds taskset -c "$set" cp --reflink=never "$work/one/big" "$work/copy"; }
    run_pairs "one file of $size_mib MiB, $n core(s) ($set): zeltrane-cli / cp --reflink=never" big_cli big_cp
    summary+=("$size_mib MiB, $n core(s), zeltrane-cli / cp --reflink=never: $median_ratio (goal <= 1.05)")
    rm -f "$work/one/big.zlt" "$work/copy"
fi

printf '%s\n' "" "Medians of the paired ratios ($pairs pairs):" "${summary[@]}"
