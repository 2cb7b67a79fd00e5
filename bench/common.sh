# What the benchmark scripts share: timing a command, ratios and medians, room on /dev/shm,
# and the alternating pairs that every comparison is made of. Sourced, not run.

# Seconds the command took, wall clock.
seconds() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

# a / b to three places.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

# The median of the numbers given.
median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Fails with a message unless folder has at least mib MiB free.
need_free_mib() {
    local folder=$1 mib=$2 free
    free=$(($(df --output=avail -k "$folder" | tail -1) / 1024))
    if [ "$free" -lt "$mib" ]; then
        echo "need $mib MiB free in $folder, have $free" >&2
        exit 1
    fi
}

# run_pairs TITLE OURS THEIRS: PAIRS pairs of the two functions, each of which resets what it
# needs and prints the seconds its timed part took; which goes first alternates, after one
# untimed run of each (the first writes after the input was made are slower). Prints every
# pair and sets median_ratio to the median of ours / theirs.
run_pairs() {
    local title=$1 ours=$2 theirs=$3 ratios=() t_ours t_theirs r i
    "$ours" >/dev/null
    "$theirs" >/dev/null
    printf '%s\n%4s %10s %10s %7s\n' "$title" pair ours_s theirs_s ratio
    for ((i = 0; i < ${PAIRS:-11}; i++)); do
        if ((i % 2 == 0)); then
            t_ours=$("$ours")
            t_theirs=$("$theirs")
        else
            t_theirs=$("$theirs")
            t_ours=$("$ours")
        fi
        r=$(ratio "$t_ours" "$t_theirs")
        ratios+=("$r")
        printf '%4d %10s %10s %7s\n' "$i" "$t_ours" "$t_theirs" "$r"
    done
    median_ratio=$(median "${ratios[@]}")
}
