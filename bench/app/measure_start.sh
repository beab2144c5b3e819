#!/usr/bin/env bash
# Peak memory and instructions of the program's start, beside a bare Qt Widgets
# program showing one window, all in one run under a private X server (Xvfb with
# openbox as its window manager).
#
#   bench/app/measure_start.sh [build folder] [runs]
#
# The build folder defaults to build/release (configure it with
# -DCMAKE_BUILD_TYPE=Release); the script builds the program, the sample
# collections and the bare program there. Each of `runs` rounds (default 3)
# measures, one after the other, the peak resident memory (/usr/bin/time -v) of:
#   bare     the bare program, until its window is painted;
#   palette  the program, until the palette is painted;
#   tools    the program with all seven tool windows opened from the palette,
#            until every one of them is painted.
# Then valgrind's callgrind counts the instructions of the bare program and of
# the program until the palette is painted (start to end, the exit included for
# both). The call-graph files stay in the folder ZELVO_MEASURE_KEEP names, if set
# (read them with callgrind_annotate).
#
# The program ends by itself through its two measuring switches:
# ZELVO_QUIT_WHEN_SHOWN=1 and ZELVO_OPEN_ALL_TOOLS=1. Its start-up window stays
# five seconds, so a round takes about fifteen seconds and the callgrind runs a
# minute or two. Needs Xvfb, openbox, valgrind and GNU time (Debian packages
# xvfb, openbox, valgrind, time); run as root, the script installs missing ones.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$here/build/release}" && pwd)"
runs="${2:-3}"

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v openbox >/dev/null || missing+=(openbox)
command -v valgrind >/dev/null || missing+=(valgrind)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "Missing: ${missing[*]} (Debian packages). Install them, or run this script as root." >&2
    exit 1
  fi
fi

cmake --build "$build" --target zelvo-digital sampledata bench_bare_window >/dev/null
program="$build/zelvo-digital"
bare="$build/bench/app/bench_bare_window"

work="$(mktemp -d)"
xpid=""
wmpid=""
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private display: the first number without a server.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
# A home of its own: the program's preferences of this machine stay untouched.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox >"$work/openbox.log" 2>&1 &
wmpid=$!
sleep 1
export ZELVO_HOME="$build"
export ZELVO_QUIT_WHEN_SHOWN=1

# Peak resident memory in kB of one run of the command.
peak() {
  /usr/bin/time -v "$@" >"$work/out.log" 2>"$work/time.log" || {
    cat "$work/out.log" "$work/time.log" >&2
    echo "failed: $*" >&2
    exit 1
  }
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.log"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -a bareKB paletteKB toolsKB
for i in $(seq "$runs"); do
  bareKB+=("$(peak "$bare")")
  paletteKB+=("$(peak "$program")")
  toolsKB+=("$(ZELVO_OPEN_ALL_TOOLS=1 peak "$program")")
  echo "round $i: bare ${bareKB[-1]} kB, palette ${paletteKB[-1]} kB, all tools ${toolsKB[-1]} kB"
done
b=$(printf '%s\n' "${bareKB[@]}" | median)
p=$(printf '%s\n' "${paletteKB[@]}" | median)
t=$(printf '%s\n' "${toolsKB[@]}" | median)

# Instructions until the window is painted, of the program's own process (a
# child it forks writes a file of its own and is not counted).
instructions() {
  local out="$work/callgrind.$1"
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$@" >/dev/null 2>"$work/valgrind.log" &
  local pid=$!
  wait "$pid" || {
    cat "$work/valgrind.log" >&2
    exit 1
  }
  sed -n 's/^summary: *//p; s/^totals: *//p' "$out.$pid" | head -1 | awk '{ print $1 }'
}
bi=$(instructions bare "$bare")
pi=$(instructions palette "$program")
if [ -n "${ZELVO_MEASURE_KEEP:-}" ]; then
  mkdir -p "$ZELVO_MEASURE_KEEP"
  cp "$work"/callgrind.* "$ZELVO_MEASURE_KEEP"/
fi

echo
echo "Peak resident memory, median of $runs runs (ratio to the bare program):"
awk -v b="$b" -v p="$p" -v t="$t" 'BEGIN {
  printf "  bare Qt window      %7.1f MB\n", b / 1024
  printf "  palette             %7.1f MB  %.2fx\n", p / 1024, p / b
  printf "  all seven windows   %7.1f MB  %.2fx\n", t / 1024, t / b
}'
echo "Instructions until the window is painted (callgrind):"
awk -v b="$bi" -v p="$pi" 'BEGIN {
  printf "  bare Qt window      %7.1f M\n", b / 1e6
  printf "  palette             %7.1f M  %.2fx\n", p / 1e6, p / b
}'
