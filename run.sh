#!/usr/bin/env bash
# Builds Zelvo digital, makes the sample collections and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build/release"
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release
exec "$build/zelvo-digital" "$@"
