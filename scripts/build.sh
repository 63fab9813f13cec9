#!/usr/bin/env bash
# Configures and builds the program, its tests, benchmarks and tools; with UDODA_TARGETS set
# (names separated by blanks), only those targets and what they link.
# Usage: [UDODA_TARGETS="dod_udoda"] scripts/build.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
targets=()
for target in ${UDODA_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
