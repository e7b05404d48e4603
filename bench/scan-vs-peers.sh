#!/usr/bin/env bash
# Times `velmora-cli teams` over a folder of generated team files against what a
# shell user would write instead: an awk one-liner that sums the AB, H and IP
# columns of every file. The floor, reading every file twice with cat, is shown too.
# Usage: bench/scan-vs-peers.sh [COUNT]   (default 20000 files)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-20000}
# Its own build folder: it builds without the window and the benchmarks, and
# in build/bench that would switch the benchmarks off for the next build there.
build="$root/build/peers"

# The peak memory is measured with GNU time.
if [ ! -x /usr/bin/time ]; then
  echo "scan-vs-peers.sh: /usr/bin/time is missing; install it (Debian package \"time\") or run scripts/setup" >&2
  exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_GUI=OFF \
  -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target velmora-cli velmora-make-teams >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
teams="$work/teams"
"$build/src/cli/velmora-make-teams" -n "$count" "$teams"

sum_columns='FNR == 1 { p = 0 }
/^\*[Pp]it/ { p = 1; next }
/^\*[Bb]ench/ { p = 0; next }
/^###/ { nextfile }
FNR > 1 && length($0) >= 71 { if (p) ip += substr($0, 28, 3); else { ab += substr($0, 28, 3); h += substr($0, 32, 3) } }
END { print ab, h, ip }'

velmora() { "$build/src/cli/velmora-cli" teams "$teams" >/dev/null; }
peer() { find "$teams" -name '*.dat' -print0 | xargs -0 awk "$sum_columns" >/dev/null; }
floor() { find "$teams" -name '*.dat' -print0 | xargs -0 cat >/dev/null; find "$teams" -name '*.dat' -print0 | xargs -0 cat >/dev/null; }

# The best of five runs of each, after one run to fill the page cache.
best_ms() {
  "$@"
  local best=0 start end ms
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ "$best" -eq 0 ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

velmora_ms=$(best_ms velmora)
peer_ms=$(best_ms peer)
floor_ms=$(best_ms floor)
peak_kb=$(/usr/bin/time -f %M "$build/src/cli/velmora-cli" teams "$teams" 2>&1 >/dev/null | tail -1)

echo "$count team files"
echo "velmora-cli teams:   ${velmora_ms} ms, peak memory $(( peak_kb / 1024 )) MB"
echo "awk sum of AB/H/IP:  ${peer_ms} ms"
echo "cat every file twice: ${floor_ms} ms"
awk -v v="$velmora_ms" -v p="$peer_ms" -v f="$floor_ms" 'BEGIN {
  printf "velmora-cli / awk:   %.2f (below 1 is faster than awk)\n", v / p
  printf "velmora-cli / floor: %.2f\n", v / f
}'
