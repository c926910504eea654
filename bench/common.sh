# Functions the command-line benchmarks share; sourced by bench/cli-*.sh.

# bench_spread NUMBER...: "min median max" of the numbers (the median of an
# even count is the lower of the middle two).
bench_spread() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { printf "%s %s %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

# bench_file_system DIR: the type of the file system DIR is on, as the mount
# table names it (statfs's name where findmnt is missing).
bench_file_system() {
    local type
    type=$(findmnt -n -o FSTYPE -T "$1" 2>/dev/null | head -n 1) || true
    [[ -n $type ]] || type=$(stat -f -c %T "$1")
    printf '%s' "$type"
}

# bench_over_goal RATIO GOAL: true when RATIO is over GOAL.
bench_over_goal() {
    awk -v r="$1" -v g="$2" 'BEGIN { exit !(r > g) }'
}
