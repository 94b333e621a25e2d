#!/usr/bin/env bash
# The whole game's figures (see README.md):
#  1. a three-player game played headless from start to farewell: wall and
#     processor time and peak memory of five runs of the same game (the
#     scenario bot's three-player game, replayed from the key script it
#     sent);
#  2. the peak memory of the SDL game on an Xvfb display with the dummy
#     audio driver, driven by xdotool through the set-up to the first board
#     and out with END twice: with the game's own choice (SDL's software
#     renderer), then with SDL's OpenGL renderer;
#  3. the same game on a PulseAudio null sink: the processor time of the
#     game and of the sound server over 10 s at the first board, still.
# Uses the build in ZOLTRIVA_BUILD_DIR (default: build/), building what it needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${ZOLTRIVA_BUILD_DIR:-$root/build}
tmp=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zoltriva test_scenarios game_data >"$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log"; exit 1; }
exe=$build/src/zoltriva

fresh_game_directory() {
  rm -rf "$tmp/game" && mkdir "$tmp/game"
  for f in "$build"/game/*.dat "$build"/game/*.esi "$build"/game/*.zvq; do ln -s "$f" "$tmp/game/"; done
}

echo "--- a whole three-player game, headless (wall s, user s, system s, peak KB):"
ZV_SCENARIO_KEEP=$tmp "$build/tests/scenarios/test_scenarios" \
  --gtest_filter=WholeGame.TheScriptOfARunReplaysTheSameGame >/dev/null
echo "    key script: $(wc -l <"$tmp/keys.txt") commands"
for run in 1 2 3 4 5; do
  fresh_game_directory
  /usr/bin/time -o "$tmp/time.txt" -f "%e %U %S %M" "$exe" --headless --dir "$tmp/game" \
    --keys "$tmp/keys.txt" --log "$tmp/run.log"
  echo "    $(cat "$tmp/time.txt")   (game time $(tail -1 "$tmp/run.log" | cut -d' ' -f1) s)"
  grep -q "THANK YOU FOR PLAYING" "$tmp/run.log" || echo "    (this run did not reach the farewell)"
done

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$tmp/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

wait_for() {
  for _ in $(seq 300); do grep -qF -- "$1" "$tmp/sdl.log" 2>/dev/null && return 0; sleep 0.1; done
  echo "    never logged: $1"
}
press() { sleep 0.5; xdotool key --clearmodifiers "$@"; }

# One player through the set-up to the first board, then END twice.
sdl_game() {
  fresh_game_directory
  rm -f "$tmp/sdl.log"
  /usr/bin/time -v "$exe" --dir "$tmp/game" --log "$tmp/sdl.log" 2>"$tmp/time.txt" &
  local pid=$!
  xdotool search --sync --name 'ZOLTRIVA!' >/dev/null
  wait_for "NUMBER OF PLAYERS"; press 1
  wait_for "PLEASE TYPE YOUR NAME"; press a n n a; press Return
  wait_for "(M/F)"; press m
  wait_for "NEW CHARACTER"; press n
  wait_for "CHOOSE A CATEGORY"; sleep 1
  [ -z "${still_prompt:-}" ] || still_prompt_cpu "$(pgrep -P "$pid")"
  press End; wait_for "To exit hit END."; press End
  wait "$pid" || true
  grep -E "Maximum resident|Elapsed" "$tmp/time.txt" | sed 's/^\s*/    /'
}

# The game's and the sound server's processor time at a still prompt,
# once the silent sound device has had time to fall asleep (3 s).
still_prompt_cpu() {
  local game=$1 game_start server_start
  sleep 4
  game_start=$(process_cpu_ms "$game"); server_start=$(process_cpu_ms "$pulse_pid")
  sleep 10
  echo "    at the first board for 10 s: the game $(($(process_cpu_ms "$game") - game_start)) ms" \
    "of processor, the sound server $(($(process_cpu_ms "$pulse_pid") - server_start)) ms"
}

echo "--- the SDL game (SDL's software renderer, the game's choice):"
sdl_game
echo "--- the SDL game, SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=1:"
SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=1 sdl_game
echo "--- the SDL game on a PulseAudio null sink:"
# shellcheck source=bench/pulse_server.sh
. "$here/pulse_server.sh"
mkdir "$tmp/pulse"
start_pulse_server "$tmp/pulse"
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; kill "$pulse_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
still_prompt=1 SDL_AUDIODRIVER=pulseaudio sdl_game
