#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/mirelo.sh run    installs what is missing, builds Mirelo and starts it
#   scripts/mirelo.sh test   installs what is missing, builds and runs every test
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
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
