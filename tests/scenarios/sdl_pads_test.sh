#!/usr/bin/env bash
# Game pads as ring-in buttons in the real SDL window (Xvfb), with virtual
# pads preloaded into the program (virtual_pads/virtual_pads.cpp), in a two-player round
# (--preview turn: seats 1 and 2 play, seat 3 is the computer's):
# - three pads plugged in take places 1 to 3; a button outside a ring-in
#   window does nothing;
# - in the window pad 3 (the computer's seat) does nothing; pad 1 unplugged
#   mid-clue stops nothing, and the pad plugged in next takes place 1 and
#   rings in for seat 1, which answers wrongly;
# - in the next window pad 1 (seat 1 may not ring in again) does nothing,
#   pad 2 rings in for seat 2;
# - the game, recorded, replays headless to the same log, pad lines too.
# usage: sdl_pads_test.sh ZOLTRIVA GAME_DIR VIRTUAL_PADS_LIBRARY
set -euo pipefail
exe=$1
game=$2
pads_library=$3
. "$(dirname "$0")/xvfb_support.sh"
start_xvfb
control=$tmp/pads.txt
: >"$control"

# pad COMMAND: carried out by the pads' thread in the program.
pad() {
  echo "$*" >>"$control"
  for _ in $(seq 100); do grep -qxF "done $*" "$control.done" 2>/dev/null && return 0; sleep 0.05; done
  fail "the virtual pads did not carry out: $*"
}
# The computer rings in a second after a window opens at the earliest: what
# a pad does in a window happens well before.
window_opens() { wait_for "tune tick"; sleep 0.2; }

ZV_PAD_CONTROL=$control LD_PRELOAD=$pads_library ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
  "$exe" --dir "$tmp/window" --preview turn --log "$tmp/window.log" --record "$tmp/game.rec" \
  2>"$tmp/stderr.txt" &
game_pid=$!
watch_log "$tmp/window.log"
focus_window
wait_for "CHOOSE A CATEGORY"
pad attach Pad One
pad attach Pad Two
pad attach Pad Three
wait_for "pad 1 connected Pad One"
wait_for "pad 2 connected Pad Two"
wait_for "pad 3 connected Pad Three"
pad press 1
wait_for "pad 1 button -> none"
xdotool key --clearmodifiers 1
wait_for "ENTER A WAGER"
sleep 0.5
xdotool key --clearmodifiers 1

window_opens
pad press 3
wait_for "pad 3 button -> none"
pad detach 1
wait_for "pad 1 disconnected"
pad attach Pad Four
wait_for "pad 1 connected Pad Four"
pad press 4
wait_for "pad 1 button -> seat 1"
wait_for "key 0x41 A"
choose_phrase
sleep 0.5
xdotool key --clearmodifiers q q q Return
wait_for "WRONG QUESTION"

window_opens
pad press 4
wait_for "pad 1 button -> seat 1"
pad press 2
wait_for "pad 2 button -> seat 2"
wait_for "CHOOSE THE CORRECT PHRASE"
sleep 0.5
xdotool key --clearmodifiers End
wait_for "To exit hit END."
sleep 0.5
xdotool key --clearmodifiers End
wait_for_exit 0

# Seat 1's second press was read and refused: seat 2 answers. No press of
# pad 3 became a key.
names=$(grep -F "text game0 3 1 144" "$tmp/window.log" | cut -d' ' -f7-)
[ "$(echo "$names" | wc -l)" -eq 2 ] || fail "not two responders: $names"
[ "$(grep -c " key 0x41 A" "$tmp/window.log")" -eq 2 ] || fail "seat 1's key not read twice"
[ "$(grep -c " key 0x4c L" "$tmp/window.log")" -eq 1 ] || fail "seat 2's key not read once"

fresh_game_directory "$tmp/headless"
"$exe" --headless --dir "$tmp/headless" --preview turn --keys "$tmp/game.rec" \
  --log "$tmp/headless.log" || fail "the headless replay failed"
diff "$tmp/window.log" "$tmp/headless.log" >"$tmp/diff.txt" ||
  { head -20 "$tmp/diff.txt"; fail "the headless replay's log differs from the window's"; }
echo "pads ring in for their seats, by the rules of the keys, and replay exactly"
