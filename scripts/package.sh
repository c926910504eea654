#!/usr/bin/env bash
# Builds the two Debian packages, relinkor-cli and relinkor, in a release
# build (build-package/), then checks them: lintian must report no error and
# no warning; each package's dependencies; and, unpacked into a throw-away
# root, every file where it belongs, nothing else, the programs hardened and
# runnable, the manual pages and the completion readable.
#
#   scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
RELINKOR_WITH_PACKAGING=1 scripts/install-deps.sh

dir=${1:-build-package}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRELINKOR_BUILD_TESTS=OFF \
    -DRELINKOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir"
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)

version=$(sed -n 's/^project(relinkor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
cli_deb=$dir/relinkor-cli_${version}_${arch}.deb
desktop_deb=$dir/relinkor_${version}_${arch}.deb

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "== lintian"
# Root may run lintian; it only says so.
lintian --fail-on error,warning --info "$cli_deb" "$desktop_deb" 2>&1 |
    grep -v "running with root privileges" || true
if ! lintian --fail-on error,warning "$cli_deb" "$desktop_deb" >/dev/null 2>&1; then
    fail "lintian reports errors or warnings"
fi

echo "== dependencies"
cli_depends=$(dpkg-deb -f "$cli_deb" Depends)
desktop_depends=$(dpkg-deb -f "$desktop_deb" Depends)
echo "relinkor-cli: $cli_depends"
echo "relinkor: $desktop_depends"
grep -qi "qt" <<<"$cli_depends" && fail "relinkor-cli depends on Qt: $cli_depends"
grep -qi "relinkor-cli\|cli11" <<<"$desktop_depends" && fail "relinkor depends on the command line: $desktop_depends"
grep -q "libqt6widgets6" <<<"$desktop_depends" || fail "relinkor does not depend on Qt Widgets"

echo "== files, unpacked into a throw-away root"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# The files (not folders) of one package, unpacked into $root/NAME.
unpack() {
    dpkg -x "$2" "$root/$1"
    (cd "$root/$1" && find . -not -type d | sed 's|^\./|/|' | sort)
}

expect_files() {
    local name=$1 deb=$2 expected=$3 got
    got=$(unpack "$name" "$deb")
    if [[ $got != "$expected" ]]; then
        fail "$name holds other files than it should:"
        diff <(echo "$expected") <(echo "$got") >&2 || true
    fi
}

expect_files relinkor-cli "$cli_deb" "$(sort <<'FILES'
/usr/bin/relinkor-cli
/usr/share/bash-completion/completions/relinkor-cli
/usr/share/doc/relinkor-cli/changelog.gz
/usr/share/doc/relinkor-cli/copyright
/usr/share/man/man1/relinkor-cli.1.gz
FILES
)"
expect_files relinkor "$desktop_deb" "$(sort <<'FILES'
/usr/bin/relinkor
/usr/share/applications/org.relinkor.Relinkor.desktop
/usr/share/doc/relinkor/changelog.gz
/usr/share/doc/relinkor/copyright
/usr/share/icons/hicolor/128x128/apps/org.relinkor.Relinkor.png
/usr/share/icons/hicolor/256x256/apps/org.relinkor.Relinkor.png
/usr/share/icons/hicolor/32x32/apps/org.relinkor.Relinkor.png
/usr/share/icons/hicolor/64x64/apps/org.relinkor.Relinkor.png
/usr/share/icons/hicolor/scalable/apps/org.relinkor.Relinkor.svg
/usr/share/man/man1/relinkor.1.gz
/usr/share/metainfo/org.relinkor.Relinkor.metainfo.xml
/usr/share/mime/packages/org.relinkor.Relinkor.xml
FILES
)"

echo "== the unpacked files at work"
cli=$root/relinkor-cli/usr/bin/relinkor-cli
[[ $("$cli" --version) == "relinkor-cli $version" ]] || fail "the packaged relinkor-cli does not print its version"
fortified=0
for program in "$cli" "$root/relinkor/usr/bin/relinkor"; do
    name=$(basename "$program")
    [[ -x $program ]] || fail "$name is not executable"
    # Read whole before grep, which would stop them early.
    dynamic=$(readelf -d "$program")
    headers=$(readelf -lhW "$program")
    symbols=$(nm -D "$program")
    grep -q "BIND_NOW" <<<"$dynamic" || fail "$name is not linked with BIND_NOW"
    grep -q "GNU_RELRO" <<<"$headers" || fail "$name has no RELRO segment"
    grep -q "DYN (Position-Independent Executable" <<<"$headers" ||
        fail "$name is not position-independent"
    grep -q "__stack_chk_fail" <<<"$symbols" || fail "$name is built without the stack protector"
    if grep -qE "__[a-z0-9_]+_chk@" <<<"${symbols//__stack_chk_fail/}"; then
        fortified=1
    fi
    if grep -q "\.debug_info" <<<"$(readelf -SW "$program")"; then
        fail "$name is not stripped"
    fi
done
# A program may call no function that fortifying checks; the two together do.
((fortified)) || fail "neither program calls a fortified function: built without _FORTIFY_SOURCE?"
for page in "$root"/relinkor-cli/usr/share/man/man1/*.gz "$root"/relinkor/usr/share/man/man1/*.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
    [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
bash -c 'source "$1" && complete -p relinkor-cli' _ \
    "$root/relinkor-cli/usr/share/bash-completion/completions/relinkor-cli" >/dev/null ||
    fail "the packaged completion does not load"
grep -q "^License: GPL-3+" "$root/relinkor-cli/usr/share/doc/relinkor-cli/copyright" ||
    fail "the copyright file names no GPL-3+ licence"
changelog_head=$(zcat "$root/relinkor/usr/share/doc/relinkor/changelog.gz")
grep -q "^relinkor ($version) " <<<"${changelog_head%%$'\n'*}" ||
    fail "the changelog does not begin with version $version"

if ((failures)); then
    echo "$failures check(s) of the packages failed" >&2
    exit 1
fi
echo "both packages are clean: $cli_deb $desktop_deb"
