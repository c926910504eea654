#!/usr/bin/env bash
# Builds the Debian source package and its two binary packages, relinkor-cli
# and relinkor (each with its -dbgsym), with dpkg-buildpackage from debian/,
# in a copy of the checkout's files in OUT_DIR (build-package/); then checks
# them: lintian (-EvIL +pedantic) must report no tag; each package's
# dependencies; and, unpacked into a throw-away root, every file where it
# belongs, nothing else, the programs hardened and runnable, the manual pages
# and the completions readable. Last, the binary packages are built once more
# from the source package, in another folder, with other file times, time
# zone, locale and umask, and must come out bit for bit the same.
#
#   scripts/package.sh [OUT_DIR]
#
# RELINKOR_JOBS sets how many compilers run at once (all processors by
# default); RELINKOR_PACKAGE_NOCHECK=1 leaves out the build's run of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
RELINKOR_WITH_PACKAGING=1 scripts/install-deps.sh

out=$(realpath -m "${1:-build-package}")
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg --print-architecture)
jobs=${RELINKOR_JOBS:-$(nproc)}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Copies the checkout's files (tracked, and new ones not ignored) into $1.
copy_source() {
    mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$1"
}

# Builds the source and binary packages from a copy of the source in $1;
# further arguments are dpkg-buildpackage's.
build_packages() {
    local dir=$1
    shift
    rm -rf "$dir"
    copy_source "$dir/relinkor-$version"
    (cd "$dir/relinkor-$version" &&
        DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
            dpkg-buildpackage -us -uc "$@" >"$dir/build.log" 2>&1) || {
        tail -n 60 "$dir/build.log" >&2
        echo "dpkg-buildpackage failed: the whole log is $dir/build.log" >&2
        exit 1
    }
}

echo "== dpkg-buildpackage (log: $out/build.log)"
check=()
if [[ ${RELINKOR_PACKAGE_NOCHECK:-0} == 1 ]]; then
    check=(-Pnocheck)
    export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
fi
build_packages "$out" "${check[@]}"
changes=$out/relinkor_${version}_${arch}.changes
cli_deb=$out/relinkor-cli_${version}_${arch}.deb
desktop_deb=$out/relinkor_${version}_${arch}.deb
for file in "$out/relinkor_${version}.dsc" "$out/relinkor_${version}.tar.xz" "$cli_deb" "$desktop_deb" \
    "$out/relinkor-cli-dbgsym_${version}_${arch}.deb" "$out/relinkor-dbgsym_${version}_${arch}.deb"; do
    [[ -f $file ]] || fail "dpkg-buildpackage made no $(basename "$file")"
done

echo "== the source package holds every file of the source"
# What dpkg-source leaves out of the tarball (debian/source/options) must be
# build output only: a left-out source file breaks the build from the .dsc.
# Git's own files (.gitignore and the like) are left out by dpkg-source itself.
missing_from_tarball=$(LC_ALL=C comm -23 \
    <(git ls-files --cached --others --exclude-standard | while IFS= read -r file; do
        [[ -f $file ]] && printf '%s\n' "$file"
    done | grep -Ev '(^|/)\.git' | LC_ALL=C sort) \
    <(tar -tJf "$out/relinkor_${version}.tar.xz" | sed "s|^relinkor-$version/||" | LC_ALL=C sort))
[[ -z $missing_from_tarball ]] ||
    fail "the source package leaves out files of the source: $missing_from_tarball"

echo "== lintian -EvIL +pedantic"
# Root may run lintian; it only says so.
lintian_status=0
report=$(lintian -EvIL +pedantic --fail-on error,warning,info,pedantic "$changes" 2>&1) ||
    lintian_status=$?
grep -v "running with root privileges" <<<"$report" || true
((lintian_status == 0)) || fail "lintian reports tags"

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
/usr/share/fish/vendor_completions.d/relinkor-cli.fish
/usr/share/man/man1/relinkor-cli.1.gz
/usr/share/relinkor-cli/relinkor-cli.schema.json
/usr/share/zsh/vendor-completions/_relinkor-cli
FILES
)"
expect_files relinkor "$desktop_deb" "$(sort <<'FILES'
/usr/bin/relinkor
/usr/share/applications/org.relinkor.relinkor.desktop
/usr/share/doc/relinkor/changelog.gz
/usr/share/doc/relinkor/copyright
/usr/share/icons/hicolor/128x128/apps/org.relinkor.relinkor.png
/usr/share/icons/hicolor/256x256/apps/org.relinkor.relinkor.png
/usr/share/icons/hicolor/32x32/apps/org.relinkor.relinkor.png
/usr/share/icons/hicolor/64x64/apps/org.relinkor.relinkor.png
/usr/share/icons/hicolor/scalable/apps/org.relinkor.relinkor.svg
/usr/share/man/man1/relinkor.1.gz
/usr/share/metainfo/org.relinkor.relinkor.metainfo.xml
/usr/share/mime/packages/org.relinkor.relinkor.xml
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
zsh -n "$root/relinkor-cli/usr/share/zsh/vendor-completions/_relinkor-cli" ||
    fail "the packaged zsh completion is no zsh code"
fish --no-execute "$root/relinkor-cli/usr/share/fish/vendor_completions.d/relinkor-cli.fish" ||
    fail "the packaged fish completion is no fish code"
grep -q "^License: GPL-3+" "$root/relinkor-cli/usr/share/doc/relinkor-cli/copyright" ||
    fail "the copyright file names no GPL-3+ licence"
changelog_head=$(zcat "$root/relinkor/usr/share/doc/relinkor/changelog.gz")
grep -q "^relinkor ($version) " <<<"${changelog_head%%$'\n'*}" ||
    fail "the changelog does not begin with version $version"

echo "== the same packages from a second build"
# From the source package just built, unpacked in another folder with its
# files dated a year later, and built in another time zone, locale and umask:
# the packages must not change with any of them.
again=$out-again
(
    export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8
    umask 0077
    rm -rf "$again"
    mkdir -p "$again"
    dpkg-source -x "$out/relinkor_${version}.dsc" "$again/relinkor-$version" >"$again/build.log"
    find "$again/relinkor-$version" -exec touch -h -d "@$(($(date +%s) + 365 * 86400))" {} +
    cd "$again/relinkor-$version"
    DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b -Pnocheck \
        >>"$again/build.log" 2>&1
) || {
    tail -n 60 "$again/build.log" >&2
    fail "the second build failed: the whole log is $again/build.log"
}
for deb in "$out"/*.deb; do
    twin=$again/$(basename "$deb")
    if [[ ! -f $twin ]]; then
        fail "the second build made no $(basename "$deb")"
    elif ! cmp -s "$deb" "$twin"; then
        fail "$(basename "$deb") differs between the two builds"
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$deb" "$twin" | head -n 80 >&2 || true
        fi
    fi
done

if ((failures)); then
    echo "$failures check(s) of the packages failed" >&2
    exit 1
fi
echo "both packages, and their debug symbols, are clean and reproducible: $cli_deb $desktop_deb"
