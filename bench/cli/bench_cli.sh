#!/usr/bin/env bash
# Times the real zeltrane-cli, whole process, beside cp and cat on /dev/shm, in alternating
# pairs, each writing fresh outputs, and prints every pair and the median ratio of each case:
#   one file of SIZE_MIB (default 1024) against `cp --reflink=never` (goal <= 1.05),
#   the same bytes as a filter, `cat big | zeltrane-cli -e > out` against `cat big | cat > out`
#   (goal <= 1.2),
#   10,000 files of 4 KiB on one command line, and as `-r -e` of their folder, against `cp -r`
#   of the folder (goal <= 1.3).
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
many_files=("$work/src"/f*)

cli() {
    "$bin" --quiet --password-fd 3 "$@" 3<"$work/password" </dev/null
}
filter_pipe() {
    cat "$work/big" | "$bin" --encrypt --password-file "$work/password" >"$work/piped"
}
cat_pipe() {
    cat "$work/big" | cat >"$work/piped"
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
    # The names go straight to the program's exec, as from a shell's glob: passing 10,000
    # arguments through the script's own functions would be timed too (about 10 ms).
    local start=$EPOCHREALTIME
    "$bin" --quiet --password-fd 3 "${many_files[@]}" 3<"$work/password" </dev/null
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}
big_filter() {
    rm -f "$work/piped"
    seconds filter_pipe
}
big_cat() {
    rm -f "$work/piped"
    seconds cat_pipe
}
walk_cli() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cli --recursive --encrypt "$work/src"
}
many_cp() {
    find "$work/src" -name '*.zlt' -delete
    rm -rf "$work/copy"
    seconds cp -r "$work/src" "$work/copy"
}

run_pairs "one file of $size_mib MiB: zeltrane-cli / cp --reflink=never" big_cli big_cp
big_median=$median_ratio
rm -f "$work/big.zlt" "$work/copy"
run_pairs "$size_mib MiB through a pipe: cat | zeltrane-cli -e / cat | cat" big_filter big_cat
filter_median=$median_ratio
rm -f "$work/piped"
run_pairs "$files files of 4 KiB: zeltrane-cli / cp -r" many_cli many_cp
many_median=$median_ratio
run_pairs "$files files of 4 KiB: zeltrane-cli -r -e / cp -r" walk_cli many_cp
walk_median=$median_ratio

echo "median ratio, $size_mib MiB file, zeltrane-cli / cp --reflink=never over $pairs pairs: $big_median (goal <= 1.05)"
echo "median ratio, $size_mib MiB through a pipe, zeltrane-cli -e / cat over $pairs pairs: $filter_median (goal <= 1.2)"
echo "median ratio, $files files of 4 KiB, zeltrane-cli / cp -r over $pairs pairs: $many_median (goal <= 1.3)"
echo "median ratio, $files files of 4 KiB, zeltrane-cli -r -e / cp -r over $pairs pairs: $walk_median (goal <= 1.3)"
