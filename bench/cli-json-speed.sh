#!/usr/bin/env bash
# relinkor-cli list --json over many files against the floor of a program
# that reads each file with read(2) and prints a line for it
# (relinkor_read_files), both over the same files in the same folder in the
# same run, page cache warm. The two runs alternate; prints the ratio of each
# pair, min-median-max, the ratio to cat beside it, and the file system type
# of the folder measured. Goal: list --json at most 6 times the floor; with
# --check exits 1 when the median ratio is over it.
#
#   bench/cli-json-speed.sh [--check] [--files N] [--runs N] [--in DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/common.sh
source bench/common.sh

check=0
count=1000
runs=21
parent=${TMPDIR:-/tmp}
build=build
while (($#)); do
    case "$1" in
    --check) check=1 ;;
    --files) count=$2; shift ;;
    --runs) runs=$2; shift ;;
    --in) parent=$2; shift ;;
    *) build=$1 ;;
    esac
    shift
done

cli=$(realpath "$build/cli/relinkor-cli")
maker=$build/bench/relinkor_make_ups_files
reader=$(realpath "$build/bench/relinkor_read_files")
for program in "$cli" "$maker" "$reader"; do
    if [[ ! -x $program ]]; then
        echo "cli-json-speed: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

work=$(mktemp -d -p "$parent")
trap 'rm -rf "$work"' EXIT
"$maker" "$work/files" "$count"
cd "$work/files"
files=(*.ups)

# Wall-clock microseconds of one run of the command, its output thrown away.
took_us() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# One run of each before the measured ones warms the page cache.
"$reader" "${files[@]}" >/dev/null
"$cli" list --json "${files[@]}" >/dev/null
cat "${files[@]}" >/dev/null

json_ratios=()
cat_ratios=()
for ((i = 0; i < runs; i++)); do
    floor=$(took_us "$reader" "${files[@]}")
    json=$(took_us "$cli" list --json "${files[@]}")
    catted=$(took_us cat "${files[@]}")
    json_ratios+=("$(awk -v a="$json" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')")
    cat_ratios+=("$(awk -v a="$catted" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')")
done


read -r json_min json_median json_max <<<"$(bench_spread "${json_ratios[@]}")"
read -r cat_min cat_median cat_max <<<"$(bench_spread "${cat_ratios[@]}")"
printf '%d files in %s (%s), %d alternated runs; ratio to relinkor_read_files, min median max\n' \
    "$count" "$parent" "$(bench_file_system "$work")" "$runs"
printf '  cat                       %6s %6s %6s\n' "$cat_min" "$cat_median" "$cat_max"
printf '  relinkor-cli list --json  %6s %6s %6s  (goal 6.00)\n' "$json_min" "$json_median" "$json_max"

if ((check)) && awk -v r="$json_median" 'BEGIN { exit !(r > 6.00) }'; then
    echo "list --json is over its goal" >&2
    exit 1
fi
