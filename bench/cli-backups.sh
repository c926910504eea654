#!/usr/bin/env bash
# relinkor-cli backups FILE after 3,000 backed-up changes of the file against
# the same after 10, as whole processes: the two histories are made in one
# folder, the two listings alternate, page cache warm; prints the ratio of
# each pair, min-median-max, the folder's file system type and, when perf is
# there, the CPU time of each. Goal: the long history's listing costs at most
# 1.2 times the short one's; with --check exits 1 when the median ratio is
# over it.
#
#   bench/cli-backups.sh [--check] [--runs N] [--folder DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/common.sh
source bench/common.sh

check=0
runs=41
build=build
parent=${TMPDIR:-/tmp}
while (($#)); do
    case "$1" in
    --check) check=1 ;;
    --runs) runs=$2; shift ;;
    --folder) parent=$2; shift ;;
    *) build=$1 ;;
    esac
    shift
done

cli=$build/cli/relinkor-cli
maker=$build/bench/relinkor_make_backup_history
for program in "$cli" "$maker"; do
    if [[ ! -x $program ]]; then
        echo "cli-backups: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

work=$(mktemp -d "$parent/relinkor-backups.XXXX")
trap 'rm -rf "$work"' EXIT
"$maker" "$work/short" 10
"$maker" "$work/long" 3000

# Wall-clock microseconds of one listing of the history in `dir`.
list_us() {
    local start end
    start=$(date +%s%N)
    XDG_DATA_HOME=$1/data "$cli" backups "$1/gig.ups" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

for history in short long; do
    if ! XDG_DATA_HOME=$work/$history/data "$cli" backups "$work/$history/gig.ups" \
        >"$work/$history.out" 2>"$work/$history.err"; then
        echo "cli-backups: the listing of the $history history failed:" >&2
        cat "$work/$history.err" >&2
        exit 2
    fi
done
ratios=()
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        short=$(list_us "$work/short")
        long=$(list_us "$work/long")
    else
        long=$(list_us "$work/long")
        short=$(list_us "$work/short")
    fi
    ratios+=("$(awk -v a="$long" -v b="$short" 'BEGIN { printf "%.3f", a / b }')")
done
read -r min median max <<<"$(bench_spread "${ratios[@]}")"

printf 'backups FILE after 3,000 changes against after 10, %d alternated pairs, in %s (%s)\n' \
    "$runs" "$parent" "$(bench_file_system "$work")"
printf '  %s copies listed against %s; index of %s lines against %s\n' \
    "$(wc -l <"$work/long.out")" "$(wc -l <"$work/short.out")" \
    "$(cat "$work"/long/data/relinkor/backups/*/index.txt | wc -l)" \
    "$(cat "$work"/short/data/relinkor/backups/*/index.txt | wc -l)"
printf '  ratio min %s  median %s  max %s (goal 1.20)\n' "$min" "$median" "$max"
if command -v perf >/dev/null 2>&1; then
    for history in short long; do
        cpu=$(XDG_DATA_HOME=$work/$history/data perf stat -x, -e task-clock -r 20 \
            "$cli" backups "$work/$history/gig.ups" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }')
        printf '  CPU time of one listing, %s history: %s ms\n' "$history" "$cpu"
    done
fi

if ((check)) && bench_over_goal "$median" 1.2; then
    echo "backups after a long history is over its goal" >&2
    exit 1
fi
