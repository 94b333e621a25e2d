#!/usr/bin/env bash
# The host's voice in the real SDL window (Xvfb, SDL's dummy sound driver,
# which plays in real time), keys at a person's pace (xdotool): the set-up
# is said, F3 says the board, the chosen clue is said and its ring-in
# window opens only once the voice has read it (seconds later), F2 says
# the last line again, END twice ends in order.
# usage: sdl_voice_test.sh ZOLTRIVA GAME_DIR
set -euo pipefail
exe=$1
game=$2
. "$(dirname "$0")/xvfb_support.sh"
start_xvfb

"$exe" --voice --dir "$tmp/window" --log "$tmp/log.txt" 2>"$tmp/stderr.txt" &
game_pid=$!
watch_log "$tmp/log.txt"
window=$(timeout 20 xdotool search --sync --name 'ZOLTRIVA!' | head -1) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
press() { sleep 0.6; xdotool key --clearmodifiers "$1"; }

wait_for "say NUMBER OF PLAYERS (1, 2 OR 3)?"
press 1
wait_for "PLEASE TYPE YOUR NAME THEN PRESS RETURN"
for k in A N N A Return; do press "$k"; done
wait_for "say ARE YOU MALE OR FEMALE (M/F)?"
press f
wait_for "WOULD YOU LIKE A NEW CHARACTER (Y/N)?"
press n
wait_for "say ANNA CHOOSE A CATEGORY" 30
press F3
wait_for "SCORES. ANNA \$0."
press 1
wait_for "say ANNA ENTER A WAGER"
press 1
wait_for "\$100"
# The clue is the line after the category and value.
clue_line=$(grep -A1 ' say .*\$100$' "$tmp/log.txt" | tail -1)
case $clue_line in *" say "*) ;; *) wait_for " say " ;; esac
clue_line=$(grep -A1 ' say .*\$100$' "$tmp/log.txt" | tail -1)
wait_for "text lib0 3 257 154 0:07" 30
window_line=$(grep -m1 'text lib0 3 257 154 0:07' "$tmp/log.txt")
said_at=${clue_line%% *}
open_at=${window_line%% *}
words=$(wc -w <<<"${clue_line#* say }")
awk -v s="$said_at" -v o="$open_at" -v w="$words" 'BEGIN { exit !(o - s >= 0.2 * w) }' ||
  fail "the window opened $said_at -> $open_at, before a clue of $words words was read"
press F2
wait_for "key 0x00 F2"
grep -A1 'key 0x00 F2' "$tmp/log.txt" | grep -q ' say ' || fail "F2 said nothing"
press End
wait_for "say To exit hit END. To continue game hit any other key."
press End
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$tmp/stderr.txt"; exit 1; }
echo "the window's host read the clue ($words words, $said_at -> $open_at) before the window opened"
