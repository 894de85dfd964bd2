#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/mirelo.sh run      installs what is missing, builds Mirelo and starts it
#   scripts/mirelo.sh test     installs what is missing, builds and runs every test, again under
#                              the sanitizers, checks the Debian package (see check_package), then
#                              fuzzes the picture loader for a minute, and each streaming
#                              decoder and each reader of the game's files for twenty seconds
#   scripts/mirelo.sh package  installs what is missing and builds the Debian package into
#                              build/package
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

build() { # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

package() { # builds the .deb in build/package and prints its path
    build build >&2
    rm -f build/package/*.deb
    (cd build && cpack -G DEB >/dev/null)
    ls build/package/*.deb
}

# What a user's machine sees: the package builds, its desktop entry and AppStream metadata
# validate, lintian finds no error, it installs with its dependencies, the installed programs
# run (the exporter writes a background, the window starts from the menu entry's command line),
# and removing it leaves none of its files behind.
check_package() {
    local deb
    deb=$(package)
    desktop-file-validate build/data/*.desktop
    appstreamcli validate --no-net build/data/*.metainfo.xml
    lintian --fail-on error "$deb"

    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "./$deb" >/dev/null
    local files scratch
    files=$(dpkg-query -L mirelo)
    scratch=$(mktemp -d)
    /usr/bin/mirelo-export --version
    /usr/bin/mirelo-export docs/screenshot.png "$scratch"
    [ "$(find "$scratch" -name '800_*_loading.tga' | wc -l)" -eq 12 ]
    # The menu entry's command with a picture for %f: the window is still up after three
    # seconds when its libraries and plugins were found and it did not crash on the picture.
    local command status=0
    command=$(sed -n 's/^Exec=//p' /usr/share/applications/example.mirelo.Mirelo.desktop)
    QT_QPA_PLATFORM=offscreen HOME=$scratch timeout 3 ${command/\%f/docs/screenshot.png} || status=$?
    [ "$status" -eq 124 ]
    rm -rf "$scratch"

    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq mirelo >/dev/null
    local left=0 file
    while read -r file; do
        [ -f "$file" ] && { echo "left behind: $file" >&2; left=1; }
    done <<<"$files"
    [ "$left" -eq 0 ]
    echo "package $deb: built, validated, installed, ran and removed"
}

case "${1:-}" in
run)
    scripts/install-deps.sh
    build build
    exec build/src/mirelo
    ;;
test)
    scripts/install-deps.sh --tests
    # The sources follow the tree's .clang-format; a file that does not fails the run here, first.
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

    # The same tests under AddressSanitizer (with leak checks) and UndefinedBehaviorSanitizer;
    # any report fails the test that made it.
    build build-asan -DMIRELO_SANITIZE=ON
    # Leaks inside Debian's AV1 decoder (reached through libheif) are not ours to mend.
    export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan-suppressions.txt
    (cd build-asan && QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --output-on-failure --parallel "$jobs")

    check_package

    # A minute of fuzzing the way from a file's bytes to written tiles, seeded with the shared
    # picture corpus and with every input that once broke a decoder (../shared/finds), so that a
    # find, once fixed, stays fixed. New inputs and any crashing one stay in build-fuzz.
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DMIRELO_FUZZ=ON -DMIRELO_SANITIZE=ON -DMIRELO_TESTS=OFF >/dev/null
    # The readers of the game's and Steam's text files; a new reader of the game's files is added
    # here by its name, with its target in fuzz/CMakeLists.txt and its seeds in fuzz/seeds/<name>.
    readers=(vdf layout liblist winregistry)
    cmake --build build-fuzz --parallel "$jobs" --target fuzz_background fuzz_pngstream fuzz_tiffstream \
        fuzz_jpegstream fuzz_heif fuzz_jxl fuzz_webp "${readers[@]/#/fuzz_}"
    mkdir -p build-fuzz/corpus
    finds=()
    [ -d ../shared/finds ] && finds+=(../shared/finds)
    seeds=("${finds[@]}")
    [ -d ../shared/corpus ] && seeds+=(../shared/corpus)
    # One decoder thread: the fuzzer runs inputs one at a time. Scratch files go to memory when
    # it can, since every input that loads writes twelve tiles, and go away even after a crash.
    scratch=$(mktemp -d -p "$([ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
    trap 'rm -rf "$scratch"' EXIT
    OMP_NUM_THREADS=1 TMPDIR=$scratch build-fuzz/fuzz/fuzz_background \
        -max_total_time=60 -timeout=60 -rss_limit_mb=5120 -malloc_limit_mb=2048 \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 build-fuzz/corpus "${seeds[@]}"
    # Each streaming decoder on its own, seeded with the finds and the corpus pictures of its type.
    for decoder in png:png tiff:tiff jpeg:jpg; do
        name=${decoder%%:*}
        mkdir -p "build-fuzz/corpus-$name"
        seeds=("${finds[@]}")
        [ -d "../shared/corpus/${decoder#*:}" ] && seeds+=("../shared/corpus/${decoder#*:}")
        "build-fuzz/fuzz/fuzz_${name}stream" -max_total_time=20 -timeout=30 -rss_limit_mb=2048 \
            -malloc_limit_mb=1024 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
            "build-fuzz/corpus-$name" "${seeds[@]}"
    done
    # Each decoder of a format's own library on its own, seeded with small pictures of its type
    # made here from a corpus picture (the corpus holds none of these types) and with the finds.
    # (The whole list is read: a reader that stops at the first line would leave sort writing
    # into a closed pipe, and under pipefail its SIGPIPE would end the run.)
    pngs=()
    mapfile -t pngs < <(find ../shared/corpus/png -name '*.png' 2>/dev/null | sort)
    seed_picture=${pngs[0]:-data/icons/mirelo-32.png}
    for name in heif jxl webp; do
        mkdir -p "build-fuzz/corpus-$name" "build-fuzz/seeds-$name"
        case $name in
        heif)
            heif-enc -q 50 -o "build-fuzz/seeds-$name/seed.heic" "$seed_picture" >/dev/null || true
            avifenc -s 10 --irot 1 "$seed_picture" "build-fuzz/seeds-$name/seed.avif" >/dev/null || true
            ;;
        jxl) cjxl -d 1 "$seed_picture" "build-fuzz/seeds-$name/seed.jxl" >/dev/null 2>&1 || true ;;
        webp) cwebp -quiet "$seed_picture" -o "build-fuzz/seeds-$name/seed.webp" || true ;;
        esac
        seeds=("build-fuzz/seeds-$name")
        [ -d ../shared/finds ] && seeds+=(../shared/finds)
        "build-fuzz/fuzz/fuzz_$name" -max_total_time=20 -timeout=30 -rss_limit_mb=2048 \
            -malloc_limit_mb=1024 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
            "build-fuzz/corpus-$name" "${seeds[@]}"
    done
    # Each reader of the game's files for twenty seconds, seeded with real-shaped files.
    for reader in "${readers[@]}"; do
        mkdir -p "build-fuzz/corpus-$reader"
        "build-fuzz/fuzz/fuzz_$reader" -max_total_time=20 -timeout=30 -rss_limit_mb=2048 \
            -malloc_limit_mb=1024 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
            "build-fuzz/corpus-$reader" "fuzz/seeds/$reader" "${finds[@]}"
    done
    ;;
package)
    scripts/install-deps.sh --package
    package
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
