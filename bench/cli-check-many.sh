#!/usr/bin/env bash
# relinkor-cli check of many UPS files against eight drive folders of 1,250
# files each, timed against its floor: reading the same files (cat) and one
# listing of the eight folders (ls -f). Both run in the same folder in the
# same run, alternated pair by pair, page cache warm; prints the folder's
# file system type and the ratio of each pair, min-median-max. Goal: the
# check costs at most 2 times its floor; with --check exits 1 when the
# median ratio is over it.
#
#   bench/cli-check-many.sh [--check] [--files N] [--runs N] [--in DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/common.sh
source bench/common.sh

check=0
count=1000
runs=11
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

cli=$build/cli/relinkor-cli
maker=$build/bench/relinkor_make_ups_files
for program in "$cli" "$maker"; do
    if [[ ! -x $program ]]; then
        echo "cli-check-many: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

work=$(mktemp -d "$parent/rl-check.XXXX")
trap 'rm -rf "$work"' EXIT
"$maker" "$work/gigs" "$count"
gigs=("$work"/gigs/*.ups)

# The drives the generated files link to (two folders for ZIP and for the
# floppy) and one they do not: each folder holds 1,250 files, among them the
# styles and songs the files use, the Disk Link Styles on ZIP, a few style
# files nothing uses and many other songs.
folders=(ID0 ID3 ZIP ZIP-2 ID6 Floppy Floppy-2 ID4)
drives=()
for folder in "${folders[@]}"; do
    mkdir -p "$work/d/$folder"
    (
        cd "$work/d/$folder"
        others=938
        if [[ $folder == ZIP ]]; then
            for ((i = 1; i <= 111; i++)); do : >"$(printf 'DLS%03d.STL' "$i")"; done
            others=$((others - 111))
        fi
        for ((i = 0; i < 100; i++)); do : >"STYLE$i.STL"; done
        for ((i = 0; i < 192; i++)); do : >"SONG$i.MID"; done
        for ((i = 0; i < 20; i++)); do : >"SPARE$i.STL"; done
        for ((i = 0; i < others; i++)); do : >"TRACK$i.MID"; done
    )
    drives+=(--drive "${folder%-2}=$work/d/$folder")
done

# Wall-clock microseconds of one run of the command, its output thrown away.
took_us() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

floor() {
    cat "${gigs[@]}" >/dev/null
    ls -f "${folders[@]/#/$work/d/}" >/dev/null
}

check_all() { "$cli" check "${gigs[@]}" "${drives[@]}"; }

# The check reads every file and finds what the generated files use.
if ! check_all >"$work/check.out" 2>"$work/check.err"; then
    if [[ -s $work/check.err ]]; then
        echo "cli-check-many: the check failed:" >&2
        cat "$work/check.err" >&2
        exit 2
    fi
fi
floor
ratios=()
for ((i = 0; i < runs; i++)); do
    base=$(took_us floor)
    checked=$(took_us check_all)
    ratios+=("$(awk -v a="$checked" -v b="$base" 'BEGIN { printf "%.3f", a / b }')")
done
read -r min median max <<<"$(bench_spread "${ratios[@]}")"

printf 'check of %d files against %d folders of 1,250 files, %d alternated pairs\n' \
    "$count" "${#folders[@]}" "$runs"
printf '  in %s (file system %s)\n' "$work" "$(bench_file_system "$work")"
printf '  ratio to cat and one listing: min %s  median %s  max %s (goal 2.00)\n' \
    "$min" "$median" "$max"

if ((check)) && bench_over_goal "$median" 2.0; then
    echo "check of many files is over its goal" >&2
    exit 1
fi
