#!/usr/bin/env bash
# Runs the source package's autopkgtests (debian/tests/control) with
# autopkgtest's null runner on the packages scripts/package.sh built: the
# installed relinkor-cli on a generated UPS file, and the whole test suite
# built from the unpacked source against the installed build dependencies.
#
#   scripts/autopkgtest.sh [OUT_DIR]
#
# The null runner tests on this machine itself: it installs relinkor,
# relinkor-cli and the build dependencies with apt. Meant for CI and for a
# machine that may be changed so; the two packages are purged again at the
# end, whatever the outcome.
set -euo pipefail
cd "$(dirname "$0")/.."
RELINKOR_WITH_PACKAGING=1 scripts/install-deps.sh

out=$(realpath -m "${1:-build-package}")
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
changes=$out/relinkor_${version}_$(dpkg --print-architecture).changes
if [[ ! -f $changes ]]; then
    echo "No $changes: build the packages first with scripts/package.sh" >&2
    exit 1
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "autopkgtest installs the packages on this machine, which needs root, and" >&2
        echo "sudo is not installed: run this as root, or install sudo first." >&2
        exit 1
    fi
    sudo=(sudo)
fi
# By dpkg, not apt: once autopkgtest has reset apt's configuration, apt knows
# no relinkor packages and refuses to purge them.
purge_packages() {
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' relinkor relinkor-cli 2>/dev/null |
        awk '$1 != "un" { print $2 }' || true) # dpkg-query fails on a package it never saw
    if [[ -n $installed ]]; then
        # shellcheck disable=SC2086 # one package name a word
        "${sudo[@]}" dpkg --purge $installed >/dev/null
    fi
}
trap purge_packages EXIT

results=$out/autopkgtest
rm -rf "$results"
status=0
"${sudo[@]}" autopkgtest --output-dir "$results" "$changes" -- null >"$out/autopkgtest.log" 2>&1 ||
    status=$?
cat "$results/summary" 2>/dev/null || true
if ((status != 0)); then
    tail -n 80 "$out/autopkgtest.log" >&2
    echo "autopkgtest failed with status $status: the whole log is $out/autopkgtest.log" >&2
    exit 1
fi
echo "autopkgtest passed: $results"
