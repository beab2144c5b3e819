#!/usr/bin/env bash
# Builds Zelvo digital, makes the sample collections and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build/release"
# Only what the program needs: the program, its sample collections and its help
# pages. The tests and benchmarks are built by ./test.sh (or a plain
# `cmake --build build/release`).
ZELVO_BUILD_TARGETS="zelvo-digital sampledata zelvo_help" \
  "$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release
exec "$build/zelvo-digital" "$@"
