#!/usr/bin/env bash
# What a player who knows every answer of a question set presses: for each
# clue of the two board rounds and the final one, one line of three tab-separated fields,
# the clue's first line as the game shows it, the phrase menu key of its
# phrase and the response to type (the first accepted form, in capitals,
# letters, digits and spaces only; shorter than the 34 characters a
# response may have, in every set).
# usage: answer_sheet.sh ZVQ SET.zvq
set -euo pipefail
zvq=$1
set_file=$2
sheet=$(mktemp)
trap 'rm -f "$sheet"' EXIT
"$zvq" decompile "$set_file" "$sheet"
awk -F' [|] ' '
  function phrase_key(phrase) {
    if (phrase ~ /^WHAT (IS|ARE)( |$)/) return 1
    if (phrase ~ /^WHO (IS|ARE)( |$)/) return 3
    if (phrase ~ /^WHO (WAS|WERE)( |$)/) return 4
    return 2
  }
  /^round |^final$/ { round = $0 }
  round ~ /^(round [12]|final)$/ && NF >= 4 {
    clue = $3; sub(/>.*/, "", clue)
    typed = $4; sub(/~.*/, "", typed)
    typed = toupper(typed); gsub(/[^A-Z0-9 ]/, "", typed); gsub(/^ +| +$/, "", typed)
    print clue "\t" phrase_key($2) "\t" typed
  }
' "$sheet"
