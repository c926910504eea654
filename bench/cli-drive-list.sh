#!/usr/bin/env bash
# relinkor-cli check with a kept drive folders' list of 30,000 lines against
# the same check with each of its folders listed once: five drive folders of
# 2,500 files, each named 6,000 times in four spellings ("/d/ZIP",
# "/d/ZIP/", "//d//ZIP", "/./d/./ZIP") among comments and blank lines. The
# two runs alternate, page cache warm; prints the ratio of each pair,
# min-median-max. Goal: the long list costs at most 2 times the short one;
# with --check exits 1 when the median ratio is over it.
#
#   bench/cli-drive-list.sh [--check] [--runs N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/common.sh
source bench/common.sh

check=0
runs=21
build=build
while (($#)); do
    case "$1" in
    --check) check=1 ;;
    --runs) runs=$2; shift ;;
    *) build=$1 ;;
    esac
    shift
done

cli=$build/cli/relinkor-cli
maker=$build/bench/relinkor_make_ups_files
for program in "$cli" "$maker"; do
    if [[ ! -x $program ]]; then
        echo "cli-drive-list: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

# A short root keeps the long list within its limit of 1 MiB.
work=$(mktemp -d /tmp/rl.XXXX)
trap 'rm -rf "$work"' EXIT
"$maker" "$work/gig" 1
gig=$work/gig/gig0001.ups

# The drives the generated file links to, each with its styles and songs
# and many other files.
targets=(ID0 ID3 ZIP ID6 Floppy)
for target in "${targets[@]}"; do
    folder=$work/d/$target
    mkdir -p "$folder"
    (
        cd "$folder"
        for ((i = 0; i < 100; i++)); do : >"STYLE$i.STL"; done
        for ((i = 0; i < 192; i++)); do : >"SONG$i.MID"; done
        for ((i = 0; i < 2208; i++)); do : >"OTHER$i.STL"; done
    )
done

mkdir -p "$work/once/relinkor" "$work/long/relinkor"
for target in "${targets[@]}"; do
    echo "$target=$work/d/$target"
done >"$work/once/relinkor/drives"
awk -v work="$work" -v targets="${targets[*]}" 'BEGIN {
    n = split(targets, t, " ")
    for (line = 0; line < 30000; line++) {
        if (line % 50 == 49) { print "# kept drive folders"; continue }
        if (line % 50 == 24) { print ""; continue }
        target = t[named % n + 1]
        spelling = int(named / n) % 4
        named++
        if (spelling == 0) print target "=" work "/d/" target
        if (spelling == 1) print target "=" work "/d/" target "/"
        if (spelling == 2) print target "=" work "//d//" target
        if (spelling == 3) print target "=" work "/./d/./" target
    }
}' >"$work/long/relinkor/drives"

# Wall-clock microseconds of one check with the list of `config`.
check_us() {
    local start end
    start=$(date +%s%N)
    XDG_CONFIG_HOME=$1 "$cli" check "$gig" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# Both lists name the same folders: the two checks print the same.
XDG_CONFIG_HOME=$work/once "$cli" check "$gig" >"$work/once.out" 2>/dev/null || true
XDG_CONFIG_HOME=$work/long "$cli" check "$gig" >"$work/long.out" 2>"$work/long.err" || true
if ! cmp -s "$work/once.out" "$work/long.out"; then
    echo "cli-drive-list: the long list does not check as the short one:" >&2
    cat "$work/long.err" >&2
    exit 2
fi
ratios=()
for ((i = 0; i < runs; i++)); do
    once=$(check_us "$work/once")
    long=$(check_us "$work/long")
    ratios+=("$(awk -v a="$long" -v b="$once" 'BEGIN { printf "%.3f", a / b }')")
done
read -r min median max <<<"$(bench_spread "${ratios[@]}")"

printf 'check with 30,000 lines against each folder once, %d alternated pairs\n' "$runs"
printf '  %s lines in the long list, %s in the short one\n' \
    "$(wc -l <"$work/long/relinkor/drives")" "$(wc -l <"$work/once/relinkor/drives")"
printf '  ratio min %s  median %s  max %s (goal 2.00)\n' "$min" "$median" "$max"

if ((check)) && bench_over_goal "$median" 2.0; then
    echo "check with the long list is over its goal" >&2
    exit 1
fi
