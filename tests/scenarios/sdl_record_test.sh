#!/usr/bin/env bash
# A game played in the real SDL window (Xvfb, keys from xdotool) and
# recorded with --record replays headless to the very same event log: one
# player through the set-up, a category and a value, a clue the player
# rings in for with SPACE, a typed response, then END twice in the next
# ring-in window. The window's
# own replay (--replay) then shows the same game and ends in order.
# usage: sdl_record_test.sh ZOLTRIVA GAME_DIR
set -euo pipefail
exe=$1
game=$2
. "$(dirname "$0")/xvfb_support.sh"
start_xvfb

"$exe" --dir "$tmp/window" --log "$tmp/window.log" --record "$tmp/game.rec" 2>"$tmp/stderr.txt" &
game_pid=$!
watch_log "$tmp/window.log"
focus_window

# A person takes longer than half a second to answer a prompt, so keys are
# never lost to the discarding of typed-ahead keys a prompt opens with.
press() { wait_for "$1"; sleep 0.5; shift; xdotool key --clearmodifiers "$@"; }
press "NUMBER OF PLAYERS (1, 2 OR 3)?" 1
press "PLEASE TYPE YOUR NAME THEN PRESS RETURN" a n n a Return
press "ARE YOU MALE OR FEMALE (M/F)?" m
press "WOULD YOU LIKE A NEW CHARACTER (Y/N)?" n
# Categories until one of them gives a clue to ring in for (a hidden bonus
# clue asks for a wager instead: wager the first value and answer it).
for category in 1 2 3 4 5 6; do
  press "CHOOSE A CATEGORY" "$category"
  press "ENTER A WAGER" 1
  wait_for_either "WANT TO WAGER" "tune tick"
  [ "$found" = "tune tick" ] && break
  sleep 0.5
  xdotool key --clearmodifiers 1
  choose_phrase
  sleep 0.5
  xdotool key --clearmodifiers x Return
done
[ "$found" = "tune tick" ] || fail "no clue to ring in for"
sleep 0.3
xdotool key --clearmodifiers space
choose_phrase
sleep 0.5
xdotool key --clearmodifiers q q q Return
# The next ring-in window: END opens the quit box there, END again ends.
wait_for "WRONG QUESTION"
wait_for "tune tick"
sleep 0.3
xdotool key --clearmodifiers End
press "To exit hit END." End
wait_for_exit 0

grep -q "key 0x20 SPACE" "$tmp/window.log" || fail "the window took no ring-in"
# The recording names no file and no directory of this machine.
if grep -q "$tmp" "$tmp/game.rec"; then fail "the recording holds a path"; fi

# Headless, in a game directory as fresh as the window's was.
fresh_game_directory "$tmp/headless"
"$exe" --headless --dir "$tmp/headless" --keys "$tmp/game.rec" --log "$tmp/headless.log" ||
  fail "the headless replay failed"
diff "$tmp/window.log" "$tmp/headless.log" >"$tmp/diff.txt" ||
  { head -20 "$tmp/diff.txt"; fail "the headless replay's log differs from the window's"; }
cmp "$tmp/window/flags.zv" "$tmp/headless/flags.zv" || fail "flags.zv differs"

# The window's replay, at the game's real pace, to its end.
fresh_game_directory "$tmp/replay"
"$exe" --dir "$tmp/replay" --replay "$tmp/game.rec" --log "$tmp/replay.log" 2>"$tmp/stderr.txt" &
game_pid=$!
watch_log "$tmp/replay.log"
wait_for_exit 0 60
diff "$tmp/window.log" "$tmp/replay.log" >"$tmp/diff.txt" ||
  { head -20 "$tmp/diff.txt"; fail "the window's replay differs from the game it replays"; }
[ -n "${ZV_KEEP:-}" ] && cp -r "$tmp" "$ZV_KEEP"
echo "the window's game, recorded, replays to the same log headless and in the window"
