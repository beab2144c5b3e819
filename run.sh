#!/usr/bin/env bash
# Builds Zelvo digital, makes the sample collections and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build/release"
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release
if [ -x "$build/zelvo-digital" ]; then
  exec "$build/zelvo-digital" "$@"
fi
echo "Built. The program has no window yet: the application shell is still to come."
