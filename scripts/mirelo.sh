#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/mirelo.sh run    installs what is missing, builds Mirelo and starts it
#   scripts/mirelo.sh test   installs what is missing, builds and runs every test, again under
#                            the sanitizers, then fuzzes the picture loader for a minute and
#                            each streaming decoder for twenty seconds
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

build() { # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

case "${1:-}" in
run)
    scripts/install-deps.sh
    build build
    exec build/src/mirelo
    ;;
test)
    scripts/install-deps.sh --tests
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

    # The same tests under AddressSanitizer (with leak checks) and UndefinedBehaviorSanitizer;
    # any report fails the test that made it.
    build build-asan -DMIRELO_SANITIZE=ON
    (cd build-asan && QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --output-on-failure --parallel "$jobs")

    # A minute of fuzzing the way from a file's bytes to written tiles, seeded with the shared
    # picture corpus. New inputs and any crashing one stay in build-fuzz.
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DMIRELO_FUZZ=ON -DMIRELO_SANITIZE=ON -DMIRELO_TESTS=OFF >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target fuzz_background fuzz_pngstream fuzz_tiffstream \
        fuzz_jpegstream
    mkdir -p build-fuzz/corpus
    seeds=()
    [ -d ../shared/corpus ] && seeds+=(../shared/corpus)
    # One decoder thread: the fuzzer runs inputs one at a time. Scratch files go to memory when
    # it can, since every input that loads writes twelve tiles, and go away even after a crash.
    scratch=$(mktemp -d -p "$([ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
    trap 'rm -rf "$scratch"' EXIT
    OMP_NUM_THREADS=1 TMPDIR=$scratch build-fuzz/fuzz/fuzz_background \
        -max_total_time=60 -timeout=60 -rss_limit_mb=5120 -malloc_limit_mb=2048 \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 build-fuzz/corpus "${seeds[@]}"
    # Each streaming decoder on its own, seeded with the corpus pictures of its type.
    for decoder in png:png tiff:tiff jpeg:jpg; do
        name=${decoder%%:*}
        mkdir -p "build-fuzz/corpus-$name"
        seeds=()
        [ -d "../shared/corpus/${decoder#*:}" ] && seeds+=("../shared/corpus/${decoder#*:}")
        "build-fuzz/fuzz/fuzz_${name}stream" -max_total_time=20 -timeout=30 -rss_limit_mb=2048 \
            -malloc_limit_mb=1024 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
            "build-fuzz/corpus-$name" "${seeds[@]}"
    done
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
