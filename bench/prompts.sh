#!/usr/bin/env bash
# The processor time of the SDL game and of the sound server at three
# moments of a game, on an Xvfb display and a PulseAudio null sink of their
# own (see README.md): at the title's prompt for the number of players (the
# opening theme plays through the set-up), 10 s; at the first board, still,
# once the sound device has fallen asleep, 10 s; and in a clue's
# countdown (three players, so that no computer rings in), 5 s. Each once
# without a game pad and once with one plugged in (a virtual pad, through
# SDL's virtual joysticks, preloaded from the tests' virtual_pads library),
# RUNS times (default 3).
#   usage: prompts.sh [RUNS]      ZOLTRIVA_EXE=PROGRAM to measure another build's program
# Uses the build in ZOLTRIVA_BUILD_DIR (default build/), building what it needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${ZOLTRIVA_BUILD_DIR:-$root/build}
runs=${1:-3}
tmp=$(mktemp -d)
xvfb="" pulse_pid="" game_pid=""
trap 'kill $game_pid $xvfb $pulse_pid 2>/dev/null; rm -rf "$tmp"' EXIT
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zoltriva game_data zv_virtual_pads >"$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log"; exit 1; }
exe=${ZOLTRIVA_EXE:-$build/src/zoltriva}
pads_library=$build/tests/scenarios/libzv_virtual_pads.so

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$tmp/display")
# shellcheck source=bench/pulse_server.sh
. "$here/pulse_server.sh"
mkdir "$tmp/pulse"
start_pulse_server "$tmp/pulse"
export SDL_AUDIODRIVER=pulseaudio

# wait_for TEXT [COUNT]: until the log holds TEXT COUNT times (default 1).
wait_for() {
  for _ in $(seq 300); do
    [ "$(grep -cF -- "$1" "$tmp/game.log" 2>/dev/null)" -ge "${2:-1}" ] && return 0
    sleep 0.1
  done
  echo "    never logged: $1; the log ends: $(tail -3 "$tmp/game.log" | tr "\n" "|")" >&2
  return 1
}
press() { sleep 0.5; xdotool key --clearmodifiers "$@"; }

# cpu_over SECONDS: the game's and the server's processor time meanwhile,
# as percentages of one core.
cpu_over() {
  local game_start server_start
  game_start=$(process_cpu_ms "$game_pid"); server_start=$(process_cpu_ms "$pulse_pid")
  sleep "$1"
  awk -v g=$(($(process_cpu_ms "$game_pid") - game_start)) \
    -v s=$(($(process_cpu_ms "$pulse_pid") - server_start)) -v t="$1" \
    'BEGIN { printf "game %.1f%% + server %.1f%% = %.1f%%", g / t / 10, s / t / 10, (g + s) / t / 10 }'
}

# one_game PAD: the three moments, with a pad plugged in when PAD is 1.
one_game() {
  rm -rf "$tmp/game" && mkdir "$tmp/game"
  for f in "$build"/game/*.dat "$build"/game/*.esi "$build"/game/*.zvq; do ln -s "$f" "$tmp/game/"; done
  : >"$tmp/game.log"; : >"$tmp/pads.txt"
  local preload=""
  [ "$1" = 1 ] && preload=$pads_library
  ZV_PAD_CONTROL=$tmp/pads.txt LD_PRELOAD=$preload "$exe" --dir "$tmp/game" --log "$tmp/game.log" \
    2>"$tmp/stderr.txt" &
  game_pid=$!
  xdotool search --sync --name 'ZOLTRIVA!' >/dev/null
  wait_for "NUMBER OF PLAYERS"
  if [ "$1" = 1 ]; then echo "attach Bench Pad" >>"$tmp/pads.txt"; wait_for "pad 1 connected"; fi
  sleep 1
  local title board countdown
  title=$(cpu_over 10)
  press 3
  local names=("" "a n n a" "b e r t" "c l e o")
  for player in 1 2 3; do
    # shellcheck disable=SC2086 # a key each
    wait_for "PLEASE TYPE YOUR NAME" "$player"; press ${names[$player]}; press Return
    wait_for "(M/F)" "$player"; press m
    wait_for "NEW CHARACTER" "$player"; press n
  done
  wait_for "CHOOSE A CATEGORY"; sleep 4
  board=$(cpu_over 10)
  press 1; sleep 1; press 1
  wait_for "tune tick"; sleep 0.3
  countdown=$(cpu_over 5)
  kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=""
  echo "    title: $title; still board: $board; countdown: $countdown"
}

for run in $(seq "$runs"); do
  echo "--- run $run, no pad:"; one_game 0
  echo "--- run $run, a pad plugged in:"; one_game 1
done
