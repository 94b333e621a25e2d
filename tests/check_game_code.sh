#!/usr/bin/env bash
# Fails when code outside src/platform reaches the host: SDL or operating-
# system headers, or C library calls that the platform layer wraps.
set -u
src=${1:?usage: check_game_code.sh SRC_DIR}
dirs=()
for d in game play questions champions pictures graphics sound; do
  [ -d "$src/$d" ] && dirs+=("$src/$d")
done
[ ${#dirs[@]} -gt 0 ] || exit 0
pattern='#[[:space:]]*include[[:space:]]*[<"](SDL|unistd\.h|windows\.h|sys/|fcntl\.h|dirent\.h|fstream|filesystem|thread|chrono|ctime|time\.h)'
calls='\b(fopen|freopen|fclose|getenv|std::getenv|time|exit|_exit|abort|system|popen|sleep|usleep)[[:space:]]*\('
bad=$(grep -rnE "$pattern|$calls" --include='*.cpp' --include='*.h' "${dirs[@]}" | grep -vE '^\S+:[0-9]+:\s*//')
if [ -n "$bad" ]; then
  echo "game code reaches the host directly (use src/platform/platform.h):"
  echo "$bad"
  exit 1
fi
echo "game code stays off the host"
