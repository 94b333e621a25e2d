# Shared by the window tests: an X server of their own (Xvfb), a game
# directory of the built files, waiting on the event log.
# Sourced with $exe and $game set; gives $tmp (removed at the end), $DISPLAY,
# and the functions below. Xvfb and xdotool must be installed (./test does).
for entry in xvfb:/usr/bin/Xvfb xdotool:/usr/bin/xdotool; do
  [ -x "${entry#*:}" ] || { echo "FAILED: missing ${entry#*:}: install the package ${entry%%:*} (./test does)"; exit 1; }
done
tmp=$(mktemp -d)
xvfb=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "FAILED: $*"; [ -n "${ZV_KEEP:-}" ] && cp -r "$tmp" "$ZV_KEEP"; [ -f "$tmp/stderr.txt" ] && cat "$tmp/stderr.txt"; exit 1; }

# fresh_game_directory DIR: the built read-only files linked, so that the
# game's own files are written there.
fresh_game_directory() {
  rm -rf "$1" && mkdir "$1"
  for f in "$game"/*; do
    case $(basename "$f") in flags.zv|champs.zv) ;; *) ln -s "$f" "$1/" ;; esac
  done
}

start_xvfb() {
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  export DISPLAY=:$(cat "$tmp/display")
  export SDL_AUDIODRIVER=dummy
  # The X and GL libraries keep memory to the end; a sanitized build must
  # not count that against the game.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  fresh_game_directory "$tmp/window"
}

# watch_log FILE: the log wait_for reads; lines already seen are skipped.
watch_log() { log=$1; seen=0; }

# wait_for TEXT [SECONDS]: until a log line not yet seen holds TEXT.
wait_for() { wait_for_either "$1" "$1" "${2:-20}"; }

# wait_for_either A B [SECONDS]: sets $found to the one seen first.
wait_for_either() {
  seen_within "$@" && return 0
  tail -5 "$log" 2>/dev/null || true
  fail "never logged: $1"
}

# seen_within A B [SECONDS]: as wait_for_either, but false when neither comes.
seen_within() {
  local tries line
  tries=$(awk "BEGIN { print int(${3:-20} * 10) }")
  for _ in $(seq "$tries"); do
    if [ -f "$log" ]; then
      line=$(tail -n +"$((seen + 1))" "$log" | grep -nF -e "$1" -e "$2" | head -1 || true)
      if [ -n "$line" ]; then
        seen=$((seen + ${line%%:*}))
        case $line in *"$1"*) found=$1 ;; *) found=$2 ;; esac
        return 0
      fi
    fi
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

# choose_phrase: at "CHOOSE THE CORRECT PHRASE", the menu keys in turn until
# one suits the clue and its phrase is drawn (a key that does not suit it
# only sounds the error; rounds again, in case a key came too early).
choose_phrase() {
  wait_for "CHOOSE THE CORRECT PHRASE"
  local key round
  for round in $(seq 8); do
    for key in 1 2 3 4; do
      sleep 0.3
      xdotool key --clearmodifiers "$key"
      seen_within "text lib0 3 1 154" "text lib0 3 1 154" 0.3 && return 0
    done
  done
  fail "no phrase key suits the clue"
}

# focus_window: the game's window, once it is there, has the keyboard.
focus_window() {
  local saved=$seen window
  wait_for "text game0"
  seen=$saved
  window=$(timeout 20 xdotool search --sync --name 'ZOLTRIVA!' | head -1) || fail "no window"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# wait_for_exit STATUS [SECONDS]: the game ends with STATUS.
wait_for_exit() {
  local status=0
  for _ in $(seq $(( ${2:-20} * 10 ))); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq "$1" ] || fail "exit status $status, not $1"
}
