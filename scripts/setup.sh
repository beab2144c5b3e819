#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the sample data and the tests need
# (only those missing), then configures and builds into the folder given.
# Usage: scripts/setup.sh <build-dir> [extra cmake arguments...]
# ZELVO_BUILD_TARGETS (space-separated) limits the build to those targets; unset, it
# builds everything (tests and benchmarks included).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libhpdf-dev libgtest-dev libgmock-dev
          libbenchmark-dev liblcms2-dev fonts-liberation2 icc-profiles-free argyll argyll-ref
          x11-common locales qt6-translations-l10n)
missing=()
# The report tests read the written PDF files with tools of their own.
packages+=(poppler-utils qpdf)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -G Ninja "$@"
targets=()
for t in ${ZELVO_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${targets[@]}"
