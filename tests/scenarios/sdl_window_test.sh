#!/usr/bin/env bash
# The real SDL window on an X server of its own (Xvfb), driven by key events
# (xdotool): the game starts, shows the number-of-players question, takes
# "2" from the keyboard and asks the first contestant's name; a screenshot
# of the window (xwd, read by ImageMagick) shows the question's colour; END
# twice ends the game with status 0. Every tool is one ./test installs, at
# its package's own path (another program called convert may come first on
# the PATH); a missing one fails the test, naming its package.
# usage: sdl_window_test.sh ZOLTRIVA GAME_DIR
set -euo pipefail
exe=$1
game=$2
xwd=/usr/bin/xwd
convert=/usr/bin/convert
for entry in x11-apps:$xwd imagemagick:$convert; do
  [ -x "${entry#*:}" ] || { echo "FAILED: missing ${entry#*:}: install the package ${entry%%:*} (./test does)"; exit 1; }
done
"$convert" -version 2>/dev/null | grep -q ImageMagick ||
  { echo "FAILED: $convert is not ImageMagick's: install the package imagemagick"; exit 1; }
. "$(dirname "$0")/xvfb_support.sh"
start_xvfb

"$exe" --dir "$tmp/window" --log "$tmp/log.txt" 2>"$tmp/stderr.txt" &
game_pid=$!
watch_log "$tmp/log.txt"
window=$(timeout 20 xdotool search --sync --name 'ZOLTRIVA!' | head -1) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
# Keys typed the moment a prompt opens are discarded, as the game does with
# keys typed ahead; a person takes longer than half a second.
wait_for "NUMBER OF PLAYERS (1, 2 OR 3)?"
sleep 0.5

# The window shows the question: its ink is light yellow (colour 3).
"$xwd" -silent -id "$window" -out "$tmp/window.xwd"
"$convert" "xwd:$tmp/window.xwd" -format %c histogram:info:- >"$tmp/colours.txt"
grep -qi "#FFFF55" "$tmp/colours.txt" || { echo "the window shows no prompt"; head "$tmp/colours.txt"; exit 1; }

xdotool key --clearmodifiers 2
wait_for "key 0x32 2"
wait_for "PLEASE TYPE YOUR NAME THEN PRESS RETURN"
sleep 0.5
xdotool key --clearmodifiers End
wait_for "To exit hit END."
sleep 0.5
xdotool key --clearmodifiers End
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$tmp/stderr.txt"; exit 1; }
grep -q "exit 0" "$tmp/log.txt" || { echo "no orderly exit in the log"; exit 1; }
echo "the window took its keys and ended in order"
