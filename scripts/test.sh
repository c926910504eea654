#!/usr/bin/env bash
# Builds everything and runs every test. With RELINKOR_SANITIZE=1 the build
# goes to build-sanitize with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRELINKOR_WERROR=ON)
if [[ "${RELINKOR_SANITIZE:-0}" == 1 ]]; then
    dir=build-sanitize
    flags=(-DCMAKE_BUILD_TYPE=Debug -DRELINKOR_WERROR=ON -DRELINKOR_SANITIZE=ON -DRELINKOR_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi

export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
