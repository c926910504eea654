#!/usr/bin/env bash
# Every package debian/control builds with must be one that
# scripts/install-deps.sh installs, or dpkg-buildpackage stops on a fresh
# system before it starts:  build-deps-test.sh CONTROL INSTALL_DEPS
set -euo pipefail
control=$1
install_deps=$2

# The Build-Depends field, one package name a line, without versions,
# architectures or build profiles.
build_depends() {
    awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
         on && /^[ \t]/ { print; next }
         { on = 0 }' "$1" |
        tr ',' '\n' | sed -e 's/[(<[].*//' -e 's/[[:space:]]//g' -e '/^$/d'
}

# debhelper-compat is a virtual package that debhelper provides.
names=$(build_depends "$control" | sed 's/^debhelper-compat$/debhelper/')
[[ -n $names ]] || { echo "no Build-Depends in $control" >&2; exit 1; }
missing=0
while read -r name; do
    if ! grep -qE "(^|[[:space:](])${name//+/\\+}([[:space:])]|$)" "$install_deps"; then
        echo "$control builds with $name, which $install_deps does not install" >&2
        missing=1
    fi
done <<<"$names"
exit $missing
