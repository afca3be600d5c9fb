#!/usr/bin/env bash
# Start-up and memory of the release build: from the moment the program is started to its
# first frame on the screen, and the most memory it holds while it plays a few seconds.
# Usage: bench/startup.sh [RUNS]   (default 7 runs of each start; medians are reported)
# Runs on SDL's dummy video and audio drivers unless SDL_VIDEODRIVER / SDL_AUDIODRIVER say
# otherwise (e.g. under xvfb-run with SDL_VIDEODRIVER=x11 for a real window and GPU path).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
app=build/release/app/wobblewit
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # LABEL ARGS...
  local label=$1; shift
  local starts=() peaks=()
  for ((i = 0; i < runs; i++)); do
    local t0 out
    t0=$(date +%s.%N)
    out=$("$app" --frames 180 --data-dir "$data/$label-$i" "$@" 2>&1)
    local shown peak
    shown=$(sed -n 's/.*first frame on screen.*wall clock \([0-9.]*\)).*/\1/p' <<<"$out")
    peak=$(sed -n 's/.*memory: peak resident [0-9]* MB (\([0-9]*\) kB).*/\1/p' <<<"$out")
    [ -n "$shown" ] && [ -n "$peak" ] || { echo "startup: no figures from $label:" >&2; echo "$out" >&2; exit 1; }
    starts+=("$(calc "($shown - $t0) * 1000")")
    peaks+=("$peak")
  done
  printf '%-22s start to first frame: median %6.1f ms (min %6.1f, max %6.1f); peak memory: median %6.1f MB\n' \
    "$label" "$(printf '%s\n' "${starts[@]}" | median)" "$(printf '%s\n' "${starts[@]}" | sort -n | head -1)" \
    "$(printf '%s\n' "${starts[@]}" | sort -n | tail -1)" "$(printf '%s\n' "${peaks[@]}" | median | awk '{ print $1 / 1024 }')"
}

echo "release build, $SDL_VIDEODRIVER video, $SDL_AUDIODRIVER audio, $runs runs each, 180 frames a run"
measure "menu"
measure "game at level 1" --level 1
measure "kit sample" --scene KitSample
