#!/usr/bin/env bash
# Installs the Debian 12 packages Mirelo needs to build, run and test, and only those that are
# missing: on a machine that has them all it does nothing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgraphicsmagick++1-dev liblcms2-dev libjpeg-dev libheif-dev
    # The decoders GraphicsMagick reads HEIC/HEIF, AVIF, JPEG XL and WebP with (its library
    # depends on them; named so that a slimmed install cannot drop them).
    libheif1 libde265-0 libdav1d6 libjxl0.7 libwebp7
    libspng-dev libtiff-dev libjpeg62-turbo-dev libjxl-dev libwebp-dev
    # The translations: lupdate and lrelease with their CMake functions, and Qt's own words in
    # the player's language.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-dejavu-core
)
case "${1:-}" in
--tests | --package)
    # The Debian package: CPack reads the programs' library dependencies with dpkg-shlibdeps,
    # finding them with file.
    packages+=(dpkg-dev file)
    ;;
esac
if [ "${1:-}" = "--tests" ]; then
    # Sanitizer and fuzzing builds, the reference tools the benchmark compares against, and the
    # checkers of the package's desktop entry, AppStream metadata and Debian policy, and the
    # formatter the sources are checked with.
    packages+=(clang libclang-rt-14-dev clang-format graphicsmagick imagemagick libvips-tools libjpeg-turbo-progs)
    packages+=(desktop-file-utils appstream lintian)
    # Encoders and colour profiles that the imaging tests make their pictures with.
    packages+=(libheif-examples libjxl-tools webp icc-profiles-free colord-data libgs-common)
    packages+=(libavif-bin gifsicle)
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
