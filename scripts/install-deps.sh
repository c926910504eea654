#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing, so that a second run costs a few dpkg queries.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev fonts-dejavu-core poppler-utils
    libcli11-dev libxlsxwriter-dev zlib1g-dev libssl-dev libsqlite3-dev
    python3 python3-openpyxl python3-jsonschema
    xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
    desktop-file-utils appstream shared-mime-info dpkg-dev file
    scdoc groff-base zsh fish
)
if [[ "${RELINKOR_WITH_FUZZ:-0}" == 1 ]]; then
    packages+=(clang libclang-rt-dev)
fi
# The code checks pin Debian 12's formatter and linter: another version of
# either lays out or judges some lines otherwise.
if [[ "${RELINKOR_WITH_CHECKS:-0}" == 1 ]]; then
    packages+=(clang-format-14 clang-tidy-14)
fi
if [[ "${RELINKOR_WITH_PACKAGING:-0}" == 1 ]]; then
    packages+=(debhelper lintian binutils man-db diffoscope-minimal autopkgtest)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root, and sudo is not installed. Install them as root" >&2
            echo "(apt-get install ${missing[*]}), or install sudo, then run this again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
