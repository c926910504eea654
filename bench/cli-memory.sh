#!/usr/bin/env bash
# The peak memory (resident set, GNU time's %M) of relinkor-cli's reading
# commands over one file and over many, in the same folder in the same run,
# the names relative to it. The runs alternate; prints each command's peak
# over one file, over many, and the difference of each pair, min-median-max,
# with the file system type of the folder measured. Goals: every command
# over 10,000 files at most 1 MiB over the same command's peak over one file
# (the page and the array are written as the files are read, never held, and
# the parser keeps a few words for a long run of names, not the names);
# diff, of two files, at most 1 MiB over show of one. With --check exits 1
# when a median is over its goal.
#
#   bench/cli-memory.sh [--check] [--files N] [--runs N] [--in DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/common.sh
source bench/common.sh

check=0
count=10000
runs=5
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

if [[ ! -x /usr/bin/time ]]; then
    echo "cli-memory: GNU time is missing (apt-get install time)" >&2
    exit 2
fi
cli=$(realpath "$build/cli/relinkor-cli")
maker=$build/bench/relinkor_make_ups_files
for program in "$cli" "$maker"; do
    if [[ ! -x $program ]]; then
        echo "cli-memory: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

work=$(mktemp -d -p "$parent")
trap 'rm -rf "$work"' EXIT
"$maker" "$work/files" "$count"
mkdir "$work/zip"
cd "$work/files"
files=(*.ups)

# Peak resident memory in KiB of one run of the command, its output thrown
# away (check and diff answer by their status, so it is not looked at).
peak_kib() {
    local into=$work/peak
    /usr/bin/time -f %M -o "$into" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$into"
}


failed=0
printf '%d files in %s (%s), %d alternated runs; peak KiB, min median max\n' \
    "$count" "$parent" "$(bench_file_system "$work")" "$runs"
printf '  %-18s %-20s %-20s %-20s %s\n' command "one file" "$count files" difference goal
# measure LABEL GOAL_KIB FLOOR_COMMAND... -- COMMAND...: the command's peak
# against the floor's, the two alternating.
measure() {
    local label=$1 goal=$2
    shift 2
    local floor=()
    while [[ $1 != -- ]]; do floor+=("$1"); shift; done
    shift
    local ones=() manys=() differences=()
    for ((i = 0; i < runs; i++)); do
        local one many
        one=$(peak_kib "${floor[@]}")
        many=$(peak_kib "$@")
        ones+=("$one")
        manys+=("$many")
        differences+=($((many - one)))
    done
    local median
    median=$(bench_spread "${differences[@]}" | cut -d' ' -f2)
    printf '  %-18s %-20s %-20s %-20s %d\n' "$label" "$(bench_spread "${ones[@]}")" \
        "$(bench_spread "${manys[@]}")" "$(bench_spread "${differences[@]}")" "$goal"
    if ((median > goal)); then
        echo "cli-memory: $label is over its goal" >&2
        failed=1
    fi
}

measure "show" 1024 "$cli" show "${files[0]}" -- "$cli" show "${files[@]}"
measure "list" 1024 "$cli" list "${files[0]}" -- "$cli" list "${files[@]}"
measure "list --tsv" 1024 "$cli" list --tsv "${files[0]}" -- "$cli" list --tsv "${files[@]}"
measure "list --html" 1024 "$cli" list --html "${files[0]}" -- "$cli" list --html "${files[@]}"
measure "list --json" 1024 "$cli" list --json "${files[0]}" -- "$cli" list --json "${files[@]}"
measure "check" 1024 "$cli" check --drive "ZIP=$work/zip" "${files[0]}" -- \
    "$cli" check --drive "ZIP=$work/zip" "${files[@]}"
measure "diff" 1024 "$cli" show "${files[0]}" -- "$cli" diff "${files[0]}" "${files[1]}"

if ((check)); then
    exit "$failed"
fi
