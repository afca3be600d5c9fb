# The measurements of bench/run, one function a kind; sourced by bench/run.
# Every figure comes from the programs' own log lines ("startup: ...", "memory: ...",
# "scene: ... loaded", "frames: ...") or from outside them (/proc, callgrind).

rows=()
section() { rows+=("## $1"); }
# LABEL OURS BARE TARGET: one line of the table; "-" where there is nothing to show.
add_row() { rows+=("$1|$2|$3|$4"); }

print_table() {
  echo
  echo "| measured | ours | bare window | ours / bare | target |"
  echo "|---|---:|---:|---:|---|"
  local r label ours bare target ratio
  for r in "${rows[@]}"; do
    if [[ $r == "## "* ]]; then
      echo "| **${r#\#\# }** | | | | |"
      continue
    fi
    IFS='|' read -r label ours bare target <<<"$r"
    ratio=-
    if [[ $ours =~ ^[0-9.]+$ && $bare =~ ^[0-9.]+$ ]] && awk -v b="$bare" 'BEGIN { exit !(b > 0) }'; then
      ratio=$(awk -v a="$ours" -v b="$bare" 'BEGIN { printf "%.2f x", a / b }')
    fi
    echo "| $label | $ours | $bare | $ratio | $target |"
  done
}

median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
fmt() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { printf "%.*f", d, v }'; }

build_all() {
  scripts/install-deps --bench
  local log
  log=$(mktemp)
  [ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
  [ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
  if ! { cmake --build --preset release -j 6 &&
    cmake --build --preset bench -j 6 --target bare_window scene_bench; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "bench/run: the build failed" >&2
    exit 1
  fi
  rm -f "$log"
  # BENCH_APP and friends measure other builds (an older one, say) in the same way.
  app=${BENCH_APP:-$PWD/build/release/app/wobblewit}
  bare=${BENCH_BARE:-$PWD/build/bench/bench/bare_window}
  scene_bench=${BENCH_SCENES:-$PWD/build/bench/bench/scene_bench}
  tmp=$(mktemp -d)
  trap cleanup EXIT
  # A player's data folder: the progress and what earlier launches kept.
  warm=$tmp/warm
}

cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}

# --- start-up ---------------------------------------------------------------------------

# CMD...: "TOTAL AFTER_MAIN", milliseconds from the launch (and from main()) to the first
# frame on the screen.
first_frame() {
  local t0=$EPOCHREALTIME out
  if ! out=$("$@" 2>&1); then
    echo "bench/run: $* failed:" >&2
    echo "$out" >&2
    return 1
  fi
  awk -v t0="$t0" '/first frame on screen/ {
      for (i = 1; i <= NF; i++) { if ($i == "screen") after = $(i + 1); if ($i == "clock") wall = $(i + 1) }
      sub(/\)/, "", wall); printf "%.2f %.2f\n", (wall - t0) * 1000, after; exit }' <<<"$out"
}

# LABEL DATA_DIR_KIND ENV...: interleaved start-ups of the game and of the bare window.
startup_series() {
  local label=$1 kind=$2 i t m
  shift 2
  local total=() main=() btotal=() bmain=() stotal=()
  local data=$tmp/start-$RANDOM
  [ "$kind" = warm ] && env "$@" "$app" --frames 2 --size 540x960 --data-dir "$data" >/dev/null 2>&1
  menu_squares
  for ((i = 0; i < runs; i++)); do
    [ "$kind" = cold ] && data=$tmp/start-cold-$i
    read -r t m < <(first_frame env "$@" "$app" --frames 2 --size 540x960 --data-dir "$data") || true
    total+=("$t") main+=("$m")
    read -r t m < <(first_frame env "$@" "$bare" --frames 2 --size 540x960) || true
    btotal+=("$t") bmain+=("$m")
    if [ "$kind" = warm ]; then
      read -r t m < <(first_frame env "$@" "$bare" --frames 2 --size 540x960 "${bare_sprites[@]}") || true
      stotal+=("$t")
    fi
  done
  add_row "$label (ms)" "$(median "${total[@]}")" "$(median "${btotal[@]}")" "<= 1.3 x"
  [ "$kind" = warm ] || return 0
  add_row "  of it after main() (ms)" "$(median "${main[@]}")" "$(median "${bmain[@]}")" "-"
  add_row "  against the bare window drawing $draws squares (ms)" "$(median "${total[@]}")" \
    "$(median "${stotal[@]}")" "-"
}
startup_rows() { local l=$1; shift; startup_series "$l" warm "$@"; }
startup_rows_cold() { local l=$1; shift; startup_series "$l" cold "$@"; }

# --- memory -----------------------------------------------------------------------------

# FIRST LAST: the answer scripts of levels FIRST..LAST as one script.
chain_solutions() {
  local n
  for ((n = $1; n <= $2; n++)); do
    grep -v '^quit' "tests/solutions/$(printf %02d "$n").txt"
  done
  echo quit
}

peak_kb() { sed -n 's/.*memory: peak resident [0-9]* MB (\([0-9]*\) kB).*/\1/p' | tail -1; }

# CHAPTER ENV...: plays the chapter through; sets chapter_peak (kB), level_rss (kB as each
# level ended, read when the level manager steps on: its "11111" line) and chapter_log.
chapter_run() {
  local chapter=$1 line pid
  shift
  local first=$(((chapter - 1) * 20 + 1))
  local script=$tmp/chapter$chapter.txt fifo=$tmp/chapter.fifo
  chapter_log=$tmp/chapter$chapter.log
  chain_solutions "$first" $((first + 19)) >"$script"
  rm -f "$fifo" && mkfifo "$fifo"
  # No adverts: an interstitial would cover the next level's first taps.
  env "$@" "$app" --level "$first" --ads never --input "$script" --frames 100000000 \
    --size 540x960 --data-dir "$warm" 2>"$fifo" &
  pid=$!
  level_rss=()
  : >"$chapter_log"
  while IFS= read -r line; do
    echo "$line" >>"$chapter_log"
    [[ $line == *"] 11111" ]] && level_rss+=("$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)")
  done <"$fifo"
  wait "$pid" || echo "bench/run: chapter $chapter ended with an error (log: see below)" >&2
  chapter_peak=$(peak_kb <"$chapter_log")
}

memory_rows() {
  local c levels
  bare_peak=$(env "$@" "$bare" --frames 600 --size 540x960 2>&1 | peak_kb)
  menu_squares
  local squares_peak
  squares_peak=$(env "$@" "$bare" --frames 600 --size 540x960 "${bare_sprites[@]}" 2>&1 | peak_kb)
  for c in "${chapters[@]}"; do
    chapter_run "$c" "$@"
    add_row "chapter $c played through: peak (MB)" "$(mb "$chapter_peak")" "$(mb "$bare_peak")" "<= 1.3 x"
    add_row "  against the bare window drawing $draws squares (MB)" "$(mb "$chapter_peak")" \
      "$(mb "$squares_peak")" "-"
    levels=$(printf '%s\n' "${level_rss[@]}" | awk 'NF { v[++n] = $1; if ($1 > hi) hi = $1 }
      END { if (n) printf "%.1f / %.1f / %.1f (%d levels)", v[1] / 1024, v[n] / 1024, hi / 1024, n; else print "-" }')
    add_row "  resident as its levels end: first / last / highest (MB)" "$levels" "-" "no growth"
  done
  local peak22
  peak22=$(env "$@" "$app" --level 22 --ads never --input tests/solutions/22.txt --frames 100000000 \
    --size 540x960 --data-dir "$warm" 2>&1 | peak_kb)
  add_row "level 22 played alone: peak (MB)" "$(mb "$peak22")" "$(mb "$bare_peak")" "-"
}

# --- frame cost -------------------------------------------------------------------------

# OUT CMD...: runs CMD under callgrind.
callgrind() {
  local out=$1
  shift
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
}
# FILE: instructions of the whole run, then inclusive instructions of the frame's parts.
callgrind_parts() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null | awk '
    function n(s) { gsub(",", "", s); return s + 0 }
    /PROGRAM TOTALS/ { total = n($1) }
    /engine::Engine::RunFrame\(double\)/ && !frame { frame = n($1) }
    /engine::Engine::Render\(\)/ && !render { render = n($1) }
    /engine::Engine::ReadInput\(\)/ && !input { input = n($1) }
    END { printf "%.0f %.0f %.0f %.0f\n", total, frame, render, input }'
}

# ARGS...: the game's instructions a frame with ARGS; sets frame_total, frame_logic (update,
# events, sequences, tweens), frame_draw (the scene's draw calls and the renderer's work) and
# frame_input (reading SDL's events).
frame_cost() {
  local a b
  # Once first, so that both counted runs find the pictures it kept.
  SDL_VIDEODRIVER=dummy "$app" --mute --frames 240 --size 540x960 --data-dir "$warm" "$@" >/dev/null 2>&1
  callgrind "$tmp/cg120" "$app" --mute --frames 120 --size 540x960 \
    --data-dir "$warm" "$@"
  callgrind "$tmp/cg240" "$app" --mute --frames 240 --size 540x960 \
    --data-dir "$warm" "$@"
  read -r -a a < <(callgrind_parts "$tmp/cg120") || true
  read -r -a b < <(callgrind_parts "$tmp/cg240") || true
  frame_total=$(((b[0] - a[0]) / 120))
  frame_draw=$(((b[2] - a[2]) / 120))
  frame_input=$(((b[3] - a[3]) / 120))
  frame_logic=$(((b[1] - a[1]) / 120 - frame_draw - frame_input))
}

# How many pictures the game draws at the menu, and how large, from its own count.
menu_draws() {
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$app" --frames 30 --size 540x960 \
    --data-dir "$warm" 2>&1 | sed -n 's/.*draws: \([0-9]*\) pictures over \([0-9.]*\) % of the screen.*/\1 \2/p' | tail -1
}

kilo() { awk -v v="$1" 'BEGIN { printf "%.1f", v / 1000 }'; }

# As many squares as the menu draws pictures, as large as they are on average: sets draws,
# size and bare_sprites (the bare window's options to draw them).
menu_squares() {
  [ -n "${bare_sprites+x}" ] && return 0
  local coverage
  read -r draws coverage < <(menu_draws || true) || true
  draws=${draws:-30} coverage=${coverage:-300}
  size=$(awk -v n="$draws" -v c="$coverage" 'BEGIN { printf "%d", sqrt(540 * 960 * c / 100 / n) }')
  bare_sprites=(--sprites "$draws" --sprite-size "$size")
}

frame_cost_rows() {
  menu_squares
  callgrind "$tmp/bare120" "$bare" --frames 120 "${bare_sprites[@]}"
  callgrind "$tmp/bare240" "$bare" --frames 240 "${bare_sprites[@]}"
  local b120 b240 bare_frame
  b120=$(callgrind_parts "$tmp/bare120" | awk '{ print $1 }')
  b240=$(callgrind_parts "$tmp/bare240" | awk '{ print $1 }')
  bare_frame=$(((b240 - b120) / 120))
  frame_cost
  add_row "menu: all of a frame, thousand instructions ($draws pictures; bare: $draws squares of $size px)" \
    "$(kilo $frame_total)" "$(kilo $bare_frame)" "<= 1.3 x"
  add_row "  game logic (update, events, sequences, tweens)" "$(kilo $frame_logic)" "-" "-"
  add_row "  drawing (the scene's draw calls, the renderer's work)" "$(kilo $frame_draw)" "-" "-"
  local level
  for level in "${heavy_levels[@]}"; do
    frame_cost --level "$level" --ads never
    add_row "level $level: all of a frame" "$(kilo $frame_total)" "$(kilo $bare_frame)" "-"
    add_row "  game logic / drawing" "$(kilo $frame_logic) / $(kilo $frame_draw)" "-" "-"
  done
  logic_time_rows
}

# The game logic's time a frame: the real scenes on the headless platform, which only
# records the draw calls.
logic_time_rows() {
  local out
  local filter
  filter="BM_FrameMenu|BM_FrameLevel/($(IFS='|'; echo "${heavy_levels[*]}"))\$"
  out=$("$scene_bench" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null)
  local menu level
  menu=$(awk -F, '/^"BM_FrameMenu"/ { printf "%.3f", $3 / 1000 }' <<<"$out")
  add_row "game logic at the menu, headless (ms a frame)" "$menu" "-" "<= 0.3"
  for level in "${heavy_levels[@]}"; do
    level_ms=$(awk -F, -v n="\"BM_FrameLevel/$level\"" '$1 == n { printf "%.3f", $3 / 1000 }' <<<"$out")
    add_row "game logic in level $level, headless (ms a frame)" "${level_ms:--}" "-" "<= 0.3"
  done
}

# Instructions a frame of every level, heaviest first.
sweep_levels() {
  local level
  for ((level = 1; level <= 61; level++)); do
    frame_cost --level "$level" --ads never
    echo "$level $frame_total $frame_logic $frame_draw"
  done | sort -k2 -n -r | awk 'BEGIN { print "level  total/frame  logic  drawing" } { printf "%5d %12d %6d %8d\n", $1, $2, $3, $4 }'
}

# --- scene load -------------------------------------------------------------------------

scene_load_rows() {
  local script=$tmp/menu-to-main.txt i loads=() firsts=() line
  printf '%s\n' 'wait 0.5' 'tap "Canvas/MenuUtama/Mainkan"' 'wait 0.5' \
    'tap "Canvas/PilihBab/Chapters/Bab1"' 'wait 0.5' 'quit' >"$script"
  for ((i = 0; i < 5; i++)); do
    line=$(env "$@" "$app" --input "$script" --frames 100000 --size 540x960 --data-dir "$warm" 2>&1 |
      sed -n 's/.*scene: "Main" loaded in \([0-9.]*\) ms, its first frame took \([0-9.]*\) ms.*/\1 \2/p')
    [ -n "$line" ] || continue
    loads+=("${line% *}") firsts+=("${line#* }")
  done
  add_row "\"Menu\" to \"Main\", every level built (ms)" "$(median "${loads[@]}")" "-" "<= 10"
  add_row "  then its first frame, pictures made (ms)" "$(median "${firsts[@]}")" "-" "-"
  local headless
  headless=$("$scene_bench" --benchmark_filter='BM_LoadMenuToMain' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_LoadMenuToMain"/ { printf "%.2f", $3 }')
  add_row "  the same on the headless platform (ms)" "$headless" "-" "<= 10"
}

# --- pacing -----------------------------------------------------------------------------

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# SECONDS CMD...: the CPU share of CMD over SECONDS after two seconds of settling, and its
# frames a second; prints "PERCENT FPS".
cpu_share() {
  local seconds=$1 log=$tmp/paced.log pid a b t0 t1 hz
  shift
  "$@" >"$log" 2>&1 &
  pid=$!
  sleep 2
  a=$(cpu_ticks "$pid") t0=$EPOCHREALTIME
  sleep "$seconds"
  b=$(cpu_ticks "$pid") t1=$EPOCHREALTIME
  kill -TERM "$pid"
  wait "$pid" || true
  hz=$(getconf CLK_TCK)
  local fps
  fps=$(sed -n 's/.*frames: .*(\([0-9.]*\) a second).*/\1/p' "$log" | tail -1)
  awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v fps="${fps:--}" \
    'BEGIN { printf "%.1f %s\n", (b - a) / hz / (t1 - t0) * 100, fps }'
}

pacing_rows() {
  local bare_cpu bare_fps cpu fps what
  read -r bare_cpu bare_fps < <(cpu_share "$pace_seconds" env "$@" "$bare" --size 540x960) || true
  read -r cpu fps < <(cpu_share "$pace_seconds" env "$@" "$app" --size 540x960 --data-dir "$warm") || true
  add_row "at the menu: CPU (% of one core)" "$cpu" "$bare_cpu" "sleeps"
  add_row "  frames a second" "${fps:--}" "${bare_fps:-60}" "60"
  for what in "${paced_levels[@]}"; do
    read -r cpu fps < <(cpu_share "$pace_seconds" env "$@" "$app" --size 540x960 --data-dir "$warm" \
      --level "$what" --ads never) || true
    add_row "in level $what: CPU (% of one core)" "$cpu" "$bare_cpu" "sleeps"
    add_row "  frames a second" "${fps:--}" "${bare_fps:-60}" "60"
  done
}

# --- the X display ------------------------------------------------------------------------

# Starts Xvfb on a free display; false (with a line) when there is none to start.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "bench/run: no Xvfb (scripts/install-deps --bench)" >&2; return 1; }
  local fd=$tmp/xdisplay
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" 2>"$tmp/xvfb.log" &
  xvfb_pid=$!
  local i
  for ((i = 0; i < 50; i++)); do
    [ -s "$fd" ] && break
    sleep 0.1
  done
  [ -s "$fd" ] || { echo "bench/run: Xvfb did not start" >&2; return 1; }
  xdisplay=:$(head -1 "$fd")
}
