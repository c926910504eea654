#!/usr/bin/env bash
# Checks that every file the README's table of what the build makes names
# (the rows under "| Program | Where |", their paths in backquotes under
# build/) exists: run after scripts/run.sh in a clean clone, it shows that the
# README tells a newcomer the truth.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t paths < <(sed -n '/^| Program | Where |$/,/^$/p' README.md |
    grep -o '`build/[^` ]*`' | tr -d '`' | LC_ALL=C sort -u)
if ((${#paths[@]} == 0)); then
    echo "README.md names no built file under build/" >&2
    exit 1
fi
missing=0
for path in "${paths[@]}"; do
    if [[ ! -e $path ]]; then
        echo "README.md names $path, which the build did not make" >&2
        missing=1
    fi
done
((missing == 0)) && echo "README: all ${#paths[@]} built files it names are there"
exit "$missing"
