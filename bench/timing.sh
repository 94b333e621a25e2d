#!/usr/bin/env bash
# The game's clocks as the event log shows them: a one-player game headless
# in which the player rings in on the first clue and lets the response
# clock run out, then chooses clues and stays silent while the computer's
# seats ring in. Prints, in clock ticks (64 a second):
#   - from the clue on the screen to the ring-in window's first sound
#     (the window opens: the key discard and the seed read before it);
#   - from "0:30" to "29" and to the end of the response (the clock runs out);
#   - where in its four-tick step each computer seat rang in (0 = at the
#     step's start).
# Usage: bench/timing.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${ZOLTRIVA_BUILD_DIR:-$root/build}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
cp -r "$build/game/." "$work/game/"
rm -f "$work/game/"*.zv
{
  printf 'key 1\ntype ANNA\nkey ENTER\nkey F\nkey N\nkey 1\nkey 1\nkey SPACE\nwait 40\n'
  for turn in $(seq 1 12); do printf 'key %d\nkey %d\nwait 12\n' $(( (turn % 6) + 1 )) $(( (turn / 6) + 1 )); done
  printf 'end\n'
} > "$work/keys.txt"
"$build/src/zoltriva" --headless --dir "$work/game" --keys "$work/keys.txt" --log "$work/log.txt"
awk '
  function ticks(a, b) { return int((b - a) * 64 + 0.5) }
  $2 == "text" && $3 == "game0" && $6 == 20 { clue = $1; opened = 0 }
  $2 == "text" && $3 == "game0" && clue != "" && !opened { clue = $1 }
  $2 == "tune" && $3 == "prompt" && clue != "" && !opened {
    if (!reported_open++) print "ring-in window opens after the clue: " ticks(clue, $1) " ticks"
    opened = 1
  }
  $2 == "text" && $6 == 144 && $7 == "0:30" { start = $1; seconds = 30; ran_out = 0 }
  $2 == "text" && $6 == 144 && $1 != "" && seconds > 0 && $7 != "0:30" {
    if (--seconds == 29 && !drew29++) print "response clock shows 29 after: " ticks(start, $1) " ticks"
    next
  }
  seconds == 0 && start != "" && !ran_out && $2 != "tune" {
    print "response clock runs out after: " ticks(start, $1) " ticks"; ran_out = 1
  }
  $2 == "text" && $6 == 154 && $7 == "0:07" { window = $1; in_window = 1; keyed = 0 }
  $2 == "key" { keyed = 1; start = "" }
  in_window && $2 == "mode" && $3 == 4 {
    if (!keyed) { t = ticks(window, $1); print "computer seat rang in at tick " t % 4 " of its step (" t " ticks after 0:07)" }
    in_window = 0
  }
  $2 == "tune" && $3 == "wrong" { in_window = 0 }
' "$work/log.txt"
