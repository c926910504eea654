#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one,
# starting from the seed corpus that relinkor_fuzz_seeds generates, for a
# number of executions or a number of seconds per target:
#
#   scripts/fuzz.sh --runs N    [--jobs J] [TARGET...]
#   scripts/fuzz.sh --seconds S [--jobs J] [TARGET...]
#
# TARGET is a name such as loader or style_relink (default: all of them).
# With --jobs J the work of each target is split over J processes. New
# inputs go to build-fuzz/corpus/TARGET; an input that breaks a property or
# crashes is kept in build-fuzz/artifacts and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

runs="" seconds="" jobs=1 targets=()
while (($#)); do
    case "$1" in
    --runs) runs=${2:?}; shift 2 ;;
    --seconds) seconds=${2:?}; shift 2 ;;
    --jobs) jobs=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    -*) echo "unknown option: $1" >&2; usage ;;
    *) targets+=("$1"); shift ;;
    esac
done
if [[ -z "$runs" && -z "$seconds" ]] || [[ -n "$runs" && -n "$seconds" ]]; then
    echo "give exactly one of --runs N and --seconds S" >&2
    usage
fi
((${#targets[@]})) || targets=(loader equalizer_edit style_relink midi_relink edit_file)

RELINKOR_WITH_FUZZ=1 scripts/install-deps.sh

dir=$PWD/build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRELINKOR_BUILD_FUZZ=ON -DRELINKOR_BUILD_GUI=OFF -DRELINKOR_BUILD_TESTS=OFF \
    -DRELINKOR_BUILD_BENCH=OFF -DRELINKOR_BUILD_CLI=OFF -DRELINKOR_BUILD_EXPORT=OFF >/dev/null
cmake --build "$dir" --target relinkor_fuzz

rm -rf "$dir/seeds"
"$dir/fuzz/relinkor_fuzz_seeds" "$dir/seeds"

# A smaller quarantine and shorter allocation stacks keep AddressSanitizer
# from dominating the run on these 89 KB inputs; every check stays on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=8:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

limit=()
if [[ -n "$runs" ]]; then
    limit=(-runs=$(((runs + jobs - 1) / jobs)))
else
    limit=(-max_total_time="$seconds")
fi

failed=0
summary=()
for target in "${targets[@]}"; do
    binary=$dir/fuzz/relinkor_fuzz_$target
    [[ -x "$binary" ]] || { echo "no fuzz target named $target" >&2; exit 2; }
    corpus=$dir/corpus/$target
    logs=$dir/logs/$target
    artifacts=$dir/artifacts
    mkdir -p "$corpus" "$logs" "$artifacts"
    rm -f "$logs"/*.log
    touch "$logs/started"
    echo "== fuzzing $target (${limit[*]}, $jobs job(s))"
    flags=(-max_len=100000 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$artifacts/$target-" "${limit[@]}")
    status=0
    if ((jobs == 1)); then
        "$binary" "${flags[@]}" "$corpus" "$dir/seeds" >"$logs/fuzz-0.log" 2>&1 || status=$?
    else
        (cd "$logs" && "$binary" "${flags[@]}" -jobs="$jobs" -workers="$jobs" \
            "$corpus" "$dir/seeds" >/dev/null 2>&1) || status=$?
    fi
    executions=$(grep -h '^stat::number_of_executed_units' "$logs"/*.log |
        awk '{ total += $2 } END { print total + 0 }')
    if ((status != 0)) || [[ -n $(find "$artifacts" -name "$target-*" -newer "$logs/started") ]] ||
        grep -qlE 'ERROR: |broken property|deadly signal|runtime error' "$logs"/*.log; then
        failed=1
        summary+=("$target: FAILED after $executions executions (logs in $logs)")
        grep -hE 'ERROR: |broken property|Test unit written' "$logs"/*.log | head -20 >&2 || true
    else
        summary+=("$target: $executions executions, clean")
    fi
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
