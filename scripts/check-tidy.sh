#!/usr/bin/env bash
# Runs clang-tidy-14, Debian 12's, with the checks that .clang-tidy names on
# every source file of core/ (and the core headers they include), compiled as
# the build compiles them (build/compile_commands.json). Fails on a finding.
#
#   scripts/check-tidy.sh [FILE...]
#
# Without FILE every .cpp file of core/ that git tracks is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == -h || ${1:-} == --help ]]; then
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
files=("$@")
if ((${#files[@]} == 0)); then
    mapfile -d '' -t files < <(git ls-files -z -- 'core/*.cpp')
fi

RELINKOR_WITH_CHECKS=1 scripts/install-deps.sh

# The same configuration as scripts/test.sh, whose build this reuses.
dir=build
if [[ ! -f $dir/compile_commands.json ]]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRELINKOR_WERROR=ON >/dev/null
fi

jobs=${RELINKOR_JOBS:-$(nproc)}
# Each run's count of the warnings it did not show is left out.
if ! printf '%s\0' "${files[@]}" |
    xargs -0 -n 4 -P "$jobs" clang-tidy-14 -p "$dir" --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'; then
    echo "clang-tidy found what .clang-tidy forbids (above)" >&2
    exit 1
fi
echo "${#files[@]} files of core/ clean of the checks in .clang-tidy"
