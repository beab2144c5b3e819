#!/usr/bin/env bash
# Builds Zelvo digital with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build/asan"
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
