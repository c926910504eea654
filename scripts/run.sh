#!/usr/bin/env bash
# Builds both programs, relinkor and relinkor-cli, their manual pages and the
# shell completions, and starts the desktop program. Arguments go to it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target relinkor relinkor-cli relinkor_man_pages relinkor_completion
exec build/ui/main/relinkor "$@"
