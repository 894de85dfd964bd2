#!/usr/bin/env bash
# Installs the Debian 12 packages Mirelo needs to build, run and test, and only those that are
# missing: on a machine that has them all it does nothing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgraphicsmagick++1-dev
    libspng-dev libtiff-dev libjpeg62-turbo-dev
    fonts-dejavu-core
)
if [ "${1:-}" = "--tests" ]; then
    # Sanitizer and fuzzing builds, and the reference tools the benchmark compares against.
    packages+=(clang libclang-rt-14-dev graphicsmagick imagemagick libvips-tools)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
