#!/usr/bin/env bash
# relinkor-cli over many files against cat over the same files: the whole
# process, page cache warm, best of several runs. Prints the times and the
# ratios to cat; with --check exits 1 when a ratio is over its goal
# (show 1.3, list --tsv 2.0, list --json 8.0: it writes every field of every
# memory and Disk Link Style, names twice, some 25 times the bytes of the
# tab-separated rows). With GNU time at /usr/bin/time it also prints the
# page faults each further file costs (goal at most 1: a file's buffers come
# from memory the process already has, not a fresh mapping per file).
#
#   bench/cli-many-files.sh [--check] [--files N] [--runs N] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
count=1000
runs=15
build=build
while (($#)); do
    case "$1" in
    --check) check=1 ;;
    --files) count=$2; shift ;;
    --runs) runs=$2; shift ;;
    *) build=$1 ;;
    esac
    shift
done

cli=$build/cli/relinkor-cli
maker=$build/bench/relinkor_make_ups_files
for program in "$cli" "$maker"; do
    if [[ ! -x $program ]]; then
        echo "cli-many-files: $program is missing; build first (cmake --build $build)" >&2
        exit 2
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$maker" "$work/files" "$count"
files=("$work"/files/*.ups)

# Best wall-clock time in microseconds of `runs` runs of the command, its
# output thrown away; one run before them warms the page cache.
best_time() {
    "$@" >/dev/null
    local best=
    for ((i = 0; i < runs; i++)); do
        local start end took
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        took=$(((end - start) / 1000))
        if [[ -z $best || $took -lt $best ]]; then
            best=$took
        fi
    done
    echo "$best"
}

cat_us=$(best_time cat "${files[@]}")
show_us=$(best_time "$cli" show "${files[@]}")
list_us=$(best_time "$cli" list --tsv "${files[@]}")
json_us=$(best_time "$cli" list --json "${files[@]}")

# Minor page faults of one run of the command, its output thrown away.
faults() {
    local into
    into=$(mktemp -p "$work")
    /usr/bin/time -f %R -o "$into" "$@" >/dev/null
    cat "$into"
}

# Page faults per file past the first: the command over every file less the
# command over one, shared among the rest.
faults_per_file() {
    local one all
    one=$(faults "$@" "${files[0]}")
    all=$(faults "$@" "${files[@]}")
    awk -v a="$all" -v o="$one" -v n="${#files[@]}" 'BEGIN { printf "%.2f", (a - o) / (n - 1) }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
over() { awk -v r="$1" -v g="$2" 'BEGIN { exit !(r > g) }'; }
show_ratio=$(ratio "$show_us" "$cat_us")
list_ratio=$(ratio "$list_us" "$cat_us")
json_ratio=$(ratio "$json_us" "$cat_us")

printf '%d files, best of %d runs\n' "$count" "$runs"
printf '  cat                         %8d us\n' "$cat_us"
printf '  relinkor-cli show           %8d us  %s x cat (goal 1.30)\n' "$show_us" "$show_ratio"
printf '  relinkor-cli list --tsv     %8d us  %s x cat (goal 2.00)\n' "$list_us" "$list_ratio"
printf '  relinkor-cli list --json    %8d us  %s x cat (goal 8.00)\n' "$json_us" "$json_ratio"

measured_faults=0
if [[ -x /usr/bin/time ]] && ((count > 1)); then
    measured_faults=1
    show_faults=$(faults_per_file "$cli" show)
    list_faults=$(faults_per_file "$cli" list --tsv)
    json_faults=$(faults_per_file "$cli" list --json)
    printf 'page faults per further file (goal 1)\n'
    printf '  relinkor-cli show           %8s\n' "$show_faults"
    printf '  relinkor-cli list --tsv     %8s\n' "$list_faults"
    printf '  relinkor-cli list --json    %8s\n' "$json_faults"
fi

if ((check)); then
    failed=0
    if ((measured_faults)); then
        if over "$show_faults" 1; then echo "show faults in more than a page a file" >&2; failed=1; fi
        if over "$list_faults" 1; then echo "list --tsv faults in more than a page a file" >&2; failed=1; fi
        if over "$json_faults" 1; then echo "list --json faults in more than a page a file" >&2; failed=1; fi
    fi
    if over "$show_ratio" 1.30; then echo "show is over its goal" >&2; failed=1; fi
    if over "$list_ratio" 2.00; then echo "list --tsv is over its goal" >&2; failed=1; fi
    if over "$json_ratio" 8.00; then echo "list --json is over its goal" >&2; failed=1; fi
    exit "$failed"
fi
