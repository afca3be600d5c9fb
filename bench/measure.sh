# The measurements of bench/run, one function a kind; sourced by bench/run.
# Every figure comes from the programs' own log lines ("startup: ...", "memory: ...",
# "scene: ... loaded", "frames: ...", "draws: ...") or from outside them (/proc, callgrind).
# The readers of those lines come first: tests/app/BenchLinesTest.cpp runs them on the real
# program's log, so a line changed under them fails a test rather than the bench silently.

# --- the log lines read ---------------------------------------------------------------
# Each reads a program's log on its standard input and prints what it found, or nothing.

# T0: "TOTAL AFTER_MAIN", milliseconds from T0 (the launch, as $EPOCHREALTIME) and from
# main() to the first frame on the screen.
startup_figures() {
  awk -v t0="$1" '/first frame on screen/ {
      for (i = 1; i <= NF; i++) { if ($i == "screen") after = $(i + 1); if ($i == "clock") wall = $(i + 1) }
      sub(/\)/, "", wall); printf "%.2f %.2f\n", (wall - t0) * 1000, after; exit }'
}
# The peak resident size in kB, as the run ended.
peak_kb() { sed -n 's/.*memory: peak resident [0-9]* MB (\([0-9]*\) kB).*/\1/p' | tail -1; }
# The run's frames a second.
frames_a_second() { sed -n 's/.*frames: .*(\([0-9.]*\) a second).*/\1/p' | tail -1; }
# The run's slowest frame but the first, in ms.
slowest_ms() { sed -n 's/.*the slowest \([0-9.]*\) ms.*/\1/p' | tail -1; }
# "LOAD FIRST_FRAME": ms of the game scene's load and of its first frame.
main_load_ms() {
  sed -n 's/.*scene: "Main" loaded in \([0-9.]*\) ms, its first frame took \([0-9.]*\) ms.*/\1 \2/p' | tail -1
}
# "PICTURES COVERAGE": what the last frame drew, and how much of the screen it covered (%).
drawn() { sed -n 's/.*draws: \([0-9]*\) pictures over \([0-9.]*\) % of the screen.*/\1 \2/p' | tail -1; }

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
  startup_figures "$t0" <<<"$out"
}

# LABEL DATA_DIR_KIND ENV...: interleaved start-ups of the game and of the bare window.
startup_series() {
  local label=$1 kind=$2 i t m
  shift 2
  local total=() main=() btotal=() bmain=() stotal=() mtotal=()
  local data=$tmp/start-$RANDOM
  [ "$kind" = warm ] && env "$@" "$app" --frames 2 --size 540x960 --data-dir "$data" >/dev/null 2>&1
  menu_squares
  for ((i = 0; i < runs; i++)); do
    [ "$kind" = cold ] && data=$tmp/start-cold-$i
    read -r t m < <(first_frame env "$@" "$app" --frames 2 --size 540x960 --data-dir "$data") || true
    total+=("$t") main+=("$m")
    # The first launches are held against the warm one alone: no bare program beside them.
    [ "$kind" = cold ] && continue
    read -r t m < <(first_frame env "$@" "$bare" --frames 2 --size 540x960) || true
    btotal+=("$t") bmain+=("$m")
    read -r t m < <(first_frame env "$@" "$bare" --frames 2 --size 540x960 --menu 1) || true
    mtotal+=("$t")
    read -r t m < <(first_frame env "$@" "$bare" --frames 2 --size 540x960 "${bare_sprites[@]}") || true
    stotal+=("$t")
  done
  if [ "$kind" = cold ]; then
    # The first launch is held against a warm one, measured in the same way.
    add_row "$label, against a warm launch (ms)" "$(median "${total[@]}")" "${warm_start:--}" "<= 1.5 x"
    return 0
  fi
  warm_start=$(median "${total[@]}")
  add_row "$label, against the bare program redrawing a menu (ms)" "$warm_start" \
    "$(median "${mtotal[@]}")" "<= 1.3 x"
  add_row "  against the bare window, cleared (ms)" "$warm_start" "$(median "${btotal[@]}")" "-"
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
# FILE: instructions of the whole run, as callgrind wrote them at its end.
callgrind_total() {
  awk '/^(summary|totals):/ { print $2; exit }' "$1"
}

# How many pictures the game draws at the menu, and how large, from its own count.
menu_draws() {
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$app" --frames 30 --size 540x960 \
    --data-dir "$warm" 2>&1 | drawn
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

# --- every screen -----------------------------------------------------------------------

# The screens of the game, one a line: "NAME|ARGS|SCRIPT STEPS" (steps separated by ";"; the
# script then waits, so that the frames counted show the screen and its animation).
screens() {
  echo "menu||"
  local n
  for ((n = 1; n <= 61; n++)); do echo "level $n|--level $n|"; done
  echo "success panel (level 1 won)|--level 1|wait 0.5;tap \"Canvas/Levels/Pencet Sembarang/Play/Soal/Sembarang\""
  echo "lose panel (level 1 lost)|--level 1|wait 0.5;tap 0,-700;wait 1;tap 0,-700;wait 1;tap 0,-700"
  echo "pause panel|--level 1|wait 0.5;tap Canvas/UIView/TopBar/PauseButton"
  echo "hint panel|--level 1|wait 0.5;tap Canvas/UIView/BottomBar/BantuanButton"
}

# NAME|ARGS|STEPS: "INSTRUCTIONS_A_FRAME NAME" of frames 240 to 360 (callgrind: a 360-frame run
# less a 240-frame run, over 120), after a run that keeps its pictures.
# STEPS: a screen's steps (';' between them) as an input file, then a long wait on it.
screen_script() {
  { tr ';' '\n' <<<"$1"; echo "wait 1000"; } | grep -v '^$'
}

screen_cost() {
  local name args steps line dir script a b
  IFS='|' read -r name args steps <<<"$1"
  dir=$(mktemp -d "$tmp/screen.XXXXXX")
  script=$dir/script.txt
  screen_script "$steps" >"$script"
  # shellcheck disable=SC2206
  local run=("$app" --mute --size 540x960 --data-dir "$dir/data" --ads never --input "$script" $args)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${run[@]}" --frames 360 >/dev/null 2>&1
  callgrind "$dir/cg240" "${run[@]}" --frames 240
  callgrind "$dir/cg360" "${run[@]}" --frames 360
  a=$(callgrind_total "$dir/cg240")
  b=$(callgrind_total "$dir/cg360")
  echo "$(((b - a) / 120)) $name"
  rm -rf "$dir"
}

# The bare program redrawing a simple menu: instructions a frame, the same way.
bare_menu_cost() {
  callgrind "$tmp/bm240" "$bare" --frames 240 --menu 1
  callgrind "$tmp/bm360" "$bare" --frames 360 --menu 1
  local a b
  a=$(callgrind_total "$tmp/bm240")
  b=$(callgrind_total "$tmp/bm360")
  echo $(((b - a) / 120))
}

# Every screen's instructions a frame, a few at once (callgrind counts do not depend on load):
# sets screen_costs (sorted, costliest first) and bare_menu_frame.
sweep_screens() {
  local jobs=${BENCH_JOBS:-6} out=$tmp/screens.txt
  : >"$out"
  # Each runs in a shell of its own, handed the folder and the program through its environment.
  screens | tmp=$tmp app=$app xargs -d '\n' -P "$jobs" -I{} \
    bash -c 'source bench/measure.sh; screen_cost "$1"' _ {} >>"$out"
  bare_menu_frame=$(bare_menu_cost)
  mapfile -t screen_costs < <(sort -k1,1 -n -r "$out")
}

every_screen_rows() {
  sweep_screens
  local i cost name over=0 count=${#screen_costs[@]}
  for line in "${screen_costs[@]}"; do
    [ "${line%% *}" -gt "$bare_menu_frame" ] && over=$((over + 1))
  done
  add_row "screens measured (the menu, 61 levels, 4 panels)" "$count" "-" "-"
  add_row "  of them costlier a frame than the bare program" "$over" "-" "0"
  for ((i = 0; i < 10 && i < count; i++)); do
    cost=${screen_costs[$i]%% *} name=${screen_costs[$i]#* }
    add_row "$((i + 1)). $name (thousand instructions a frame)" "$(kilo "$cost")" "$(kilo "$bare_menu_frame")" "<= 1 x"
  done
  local menu
  menu=$(printf '%s\n' "${screen_costs[@]}" | awk '$2 == "menu" { print $1 }')
  add_row "the menu (thousand instructions a frame)" "$(kilo "${menu:-0}")" "$(kilo "$bare_menu_frame")" "<= 1 x"
}

# ENV...: the CPU share over pace_seconds of the ten costliest screens and of the bare
# program redrawing its menu, on the display ENV names.
every_screen_pacing_rows() {
  local bare_cpu bare_fps cpu fps i name args steps line dir
  read -r bare_cpu bare_fps < <(cpu_share "$pace_seconds" env "$@" "$bare" --size 540x960 --menu 1) || true
  for ((i = 0; i < 10 && i < ${#screen_costs[@]}; i++)); do
    name=${screen_costs[$i]#* }
    line=$(screens | awk -F'|' -v n="$name" '$1 == n')
    IFS='|' read -r name args steps <<<"$line"
    dir=$(mktemp -d "$tmp/paced.XXXXXX")
    screen_script "$steps" >"$dir/script.txt"
    # shellcheck disable=SC2086
    env "$@" "$app" --mute --size 540x960 --data-dir "$warm" --ads never --frames 120 $args >/dev/null 2>&1
    # shellcheck disable=SC2086
    read -r cpu fps < <(cpu_share "$pace_seconds" env "$@" "$app" --mute --size 540x960 \
      --data-dir "$warm" --ads never --input "$dir/script.txt" $args) || true
    add_row "$name: CPU (% of one core)" "$cpu" "$bare_cpu" "<= 1 x"
  done
  add_row "  the bare program's frames a second" "${bare_fps:--}" "-" "60"
}

# --- entering levels ----------------------------------------------------------------------

# ENV...: the slowest frame of each chapter played through, on a fresh data folder (every
# picture painted as the level is entered) and on the warm one.
level_entry_rows() {
  local c first kind data slowest
  for c in "${chapters[@]}"; do
    first=$(((c - 1) * 20 + 1))
    chain_solutions "$first" $((first + 19)) >"$tmp/entry$c.txt"
    for kind in fresh warm; do
      data=$warm
      [ $kind = fresh ] && data=$(mktemp -d "$tmp/fresh.XXXXXX")
      slowest=$(env "$@" "$app" --level "$first" --ads never --input "$tmp/entry$c.txt" \
        --frames 100000000 --size 540x960 --data-dir "$data" 2>&1 | slowest_ms) ||
        echo "bench/run: chapter $c on a $kind folder ended with an error" >&2
      add_row "chapter $c played through, $kind folder: slowest frame (ms)" "${slowest:--}" "-" "<= 33"
    done
  done
}

# --- scene load -------------------------------------------------------------------------

# The input file that goes from the menu into the game: "Mainkan", then chapter 1.
menu_to_main_script() {
  printf '%s\n' 'wait 0.5' 'tap "Canvas/MenuUtama/Mainkan"' 'wait 0.5' \
    'tap "Canvas/PilihBab/Chapters/Bab1"' 'wait 0.5' 'quit'
}

scene_load_rows() {
  local script=$tmp/menu-to-main.txt i loads=() firsts=() line
  menu_to_main_script >"$script"
  for ((i = 0; i < 5; i++)); do
    line=$(env "$@" "$app" --input "$script" --frames 100000 --size 540x960 --data-dir "$warm" 2>&1 |
      main_load_ms)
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
  fps=$(frames_a_second <"$log")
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
