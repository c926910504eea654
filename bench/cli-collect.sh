#!/usr/bin/env bash
# relinkor-cli collect of 204 style files (4.0 MB) against a durable cp of
# the same files in the same folder: cp, then sync of each copied file and
# one of the folder (coreutils' sync, an fsync each). The two alternate as
# whole processes, each into an emptied folder with the file system settled
# first; prints the folder's file system type (on tmpfs an fsync costs
# nothing) and the ratio of each pair, min-median-max. Goal: collect costs
# at most 1.3 times the durable cp; with --check exits 1 when the median
# ratio is over it.
#
#   bench/cli-collect.sh [--check] [--runs N] [--in FOLDER] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/common.sh
source bench/common.sh

check=0
runs=21
build=build
parent=${TMPDIR:-/tmp}
while (($#)); do
    case "$1" in
    --check) check=1 ;;
    --runs) runs=$2; shift ;;
    --in) parent=$2; shift ;;
    *) build=$1 ;;
    esac
    shift
done

cli=$build/cli/relinkor-cli
maker=$build/bench/relinkor_make_collect_files
for program in "$cli" "$maker"; do
    if [[ ! -x $program ]]; then
        echo "cli-collect: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

work=$(mktemp -d "$parent/relinkor-collect.XXXX")
trap 'rm -rf "$work"' EXIT
"$maker" "$work"
mkdir -p "$work/config"
src=$work/zip
dst=$work/into
sources=("$src"/*)

# Empties the folder copied into and lets the file system write out what
# that and the last run left, so that no run pays for the one before.
fresh_folder() {
    rm -rf "$dst"
    mkdir "$dst"
    sync -f "$work"
}

collect() {
    XDG_CONFIG_HOME=$work/config "$cli" collect "$work/gig.ups" --for Floppy --into "$dst" \
        --drive "ZIP=$src" >/dev/null
}

durable_cp() {
    cp "${sources[@]}" "$dst"/
    sync "$dst"/* "$dst"
}

# Wall-clock microseconds of one run of the command into a fresh folder.
took_us() {
    fresh_folder
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# collect copies every file whole, as cp does.
fresh_folder
collect
if ! diff -r "$src" "$dst" >/dev/null; then
    echo "cli-collect: collect did not copy every file as cp does" >&2
    exit 2
fi

ratios=()
collect_times=()
cp_times=()
for ((i = 0; i < runs; i++)); do
    floor=$(took_us durable_cp)
    measured=$(took_us collect)
    cp_times+=("$floor")
    collect_times+=("$measured")
    ratios+=("$(awk -v a="$measured" -v b="$floor" 'BEGIN { printf "%.3f", a / b }')")
done
middle() { printf '%s\n' "$@" | sort -g | sed -n "$((runs / 2 + 1))p"; }
read -r min median max <<<"$(bench_spread "${ratios[@]}")"

printf 'collect of %d files (%s) against cp and sync, %d alternated pairs\n' \
    "${#sources[@]}" "$(du -sh "$src" | cut -f1)" "$runs"
kind=$(bench_file_system "$work")
printf '  folder %s, file system %s\n' "$work" "$kind"
printf '  median durable cp %d us, median collect %d us\n' \
    "$(middle "${cp_times[@]}")" "$(middle "${collect_times[@]}")"
printf '  ratio min %s  median %s  max %s (goal 1.30)\n' "$min" "$median" "$max"

if ((check)) && bench_over_goal "$median" 1.3; then
    echo "collect is over its goal" >&2
    exit 1
fi
