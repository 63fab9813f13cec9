#!/usr/bin/env bash
# Installs what is missing, builds DOD Udoda (the program alone, not its tests,
# benchmarks and tools) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
UDODA_TARGETS=dod_udoda "$root/scripts/build.sh" "$root/build"
exec "$root/build/app/dod_udoda"
