#!/usr/bin/env bash
# A person's pace in the real SDL window (Xvfb, keys from xdotool): a
# one-player game in which the player, knowing every answer, plays clue
# after clue: the category and value keys, the ring-in key once the clue
# is up, then the phrase key, the response and Enter with random gaps of
# 30 to 300 ms between keys, as a person types, not when the game is ready
# for each. For every clue: the first phrase key chooses the phrase, no
# character reaches the response line before it, the line shows exactly
# the characters typed, and the response is judged right. A bonus clue
# found on the way takes the smallest wager.
# usage: sdl_window_pace_test.sh ZOLTRIVA GAME_DIR ZVQ PART CLUES
# PART (1, 2, ...) chooses the board rows played (from row PART on) and
# the random gaps; CLUES is how many clues are played.
set -euo pipefail
exe=$1
game=$2
zvq=$3
part=$4
clues=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_support.sh"
RANDOM=$((part * 7919))
echo "gaps drawn with seed $((part * 7919))"

# A person's gap before the next key: 30 to 300 ms.
gap() { sleep "$(awk "BEGIN { print (30 + $RANDOM % 271) / 1000 }")"; }
# A person's look at a new screen before answering it: half a second or so.
look() { sleep "$(awk "BEGIN { print (400 + $RANDOM % 300) / 1000 }")"; }
press() { xdotool key --clearmodifiers "$1"; }
# The X key name of a character of a response.
key_name() { case $1 in " ") echo space ;; *) echo "$1" | tr 'A-Z' 'a-z' ;; esac; }
# The log's lines after line $1 (numbered from 1).
log_after() { tail -n +"$(($1 + 1))" "$log"; }

start_xvfb
"$exe" --dir "$tmp/window" --log "$tmp/log.txt" 2>"$tmp/stderr.txt" &
game_pid=$!
watch_log "$tmp/log.txt"
focus_window
wait_for "NUMBER OF PLAYERS (1, 2 OR 3)?"
look; press 1
wait_for "PLEASE TYPE YOUR NAME THEN PRESS RETURN"
look; for k in a n n a; do press $k; gap; done; press Return
wait_for "MALE OR FEMALE"
look; press f
wait_for "(Y/N)"
look; press n
set_name=$(grep -m1 " questions " "$log" | awk '{ print $3 }')
[ -n "$set_name" ] || fail "no question set in the log"
"$here/answer_sheet.sh" "$zvq" "$game/$set_name" >"$tmp/answers.txt"

for i in $(seq "$clues"); do
  category=$(( (i - 1) % 6 + 1 ))
  row=$(( part + (i - 1) / 6 ))
  wait_for "ANNA CHOOSE A CATEGORY" 60
  look; press $category
  wait_for "ANNA ENTER A WAGER"
  look; press $row
  # The clue and the ring-in window's countdown, or a bonus clue's wager.
  wait_for_either "text lib0 3 257 154 0:07" "WANT TO WAGER"
  if [ "$found" = "WANT TO WAGER" ]; then
    look
    if sed -n "${seen}p" "$log" | grep -qF '($5 TO'; then
      press 5; gap; press Return
    else
      press 1
    fi
  else
    look; press space
  fi
  wait_for "CHOOSE THE CORRECT PHRASE"
  prompt_line=$seen
  # The clue's first line: the first line under the last header (at the
  # top, baseline 20) before the prompt.
  clue_line=$(awk -v upto="$seen" 'NR > upto { exit }
    / text game0 3 [0-9]+ 20 / { header = NR; first = ""; next }
    header && / text game0 3 / && first == "" { first = $0 }
    END { print first }' "$log" | cut -d' ' -f7-)
  answer=$(awk -F'\t' -v clue="$clue_line" '$1 == clue { print $2 "\t" $3; exit }' "$tmp/answers.txt")
  [ -n "$answer" ] || fail "clue $i: \"$clue_line\" is not in $set_name"
  phrase_key=${answer%%$'\t'*}
  response=${answer#*$'\t'}
  gap; press "$phrase_key"
  wait_for "text lib0 3 1 154 "
  phrase_line=$seen
  for ((c = 0; c < ${#response}; ++c)); do gap; press "$(key_name "${response:c:1}")"; done
  gap; press Return
  wait_for_either "***  CORRECT QUESTION  ***" "<<<  WRONG QUESTION  >>>"
  verdict=$found
  # What was drawn on the response line, from the prompt to the verdict.
  stray=$(log_after "$prompt_line" | head -n $((phrase_line - prompt_line - 1)) | grep -c " text lib0 3 [0-9]* 164 " || true)
  typed=$(log_after "$phrase_line" | head -n $((seen - phrase_line)) |
    awk '/ text lib0 3 [0-9]+ 164 / { sub(/^[^ ]+ text lib0 3 [0-9]+ 164 /, ""); printf "%s", $0 }')
  echo "clue $i: key $phrase_key, typed \"$typed\", $verdict"
  [ "$stray" -eq 0 ] || fail "clue $i: a key before the phrase reached the response line"
  [ "$(grep -c "key 0x3$phrase_key $phrase_key" <(log_after "$prompt_line" | head -n $((phrase_line - prompt_line))))" -eq 1 ] ||
    fail "clue $i: the phrase key $phrase_key was not taken once"
  [ "$typed" = "$response" ] || fail "clue $i: typed \"$response\", the line shows \"$typed\""
  [ "$verdict" = "***  CORRECT QUESTION  ***" ] || fail "clue $i: \"$response\" judged wrong"
done
wait_for "ANNA CHOOSE A CATEGORY" 60
look; press End
wait_for "To exit hit END."
look; press End
wait_for_exit 0
echo "$clues clues typed at a person's pace, each as typed"
