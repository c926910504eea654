#!/usr/bin/env bash
# Fails on a C++ file that differs from the project's .clang-format, naming
# each line that would change. The formatter is pinned to clang-format-14,
# Debian 12's: another version lays some lines out otherwise.
#
#   scripts/check-format.sh [--fix] [FILE...]
#
# Without FILE every C++ file git tracks is checked. With --fix the files
# are formatted in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

fix=0 files=()
while (($#)); do
    case "$1" in
    --fix) fix=1; shift ;;
    -h | --help) usage ;;
    --) shift; files+=("$@"); break ;;
    -*) echo "unknown option: $1" >&2; usage ;;
    *) files+=("$1"); shift ;;
    esac
done
if ((${#files[@]} == 0)); then
    mapfile -d '' -t files < <(git ls-files -z -- '*.cpp' '*.h')
fi

RELINKOR_WITH_CHECKS=1 scripts/install-deps.sh

if ((fix)); then
    clang-format-14 -i --style=file "${files[@]}"
else
    clang-format-14 --dry-run -Werror --style=file "${files[@]}"
    echo "${#files[@]} files laid out as .clang-format says"
fi
