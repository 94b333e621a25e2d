#!/usr/bin/env bash
# Shared by ./web and ./test: build the browser version into build-web/
# (the site in build-web/site/). The game data, the characters' frame
# table and the page's icons come from the native build in build/ (only
# the targets that make them), since emscripten cannot run the tools.
# Quick when nothing changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/setup.sh
. "$root/scripts/setup.sh"

# Debian packages the browser build needs, each with a file that shows it
# is there (emscripten brings node and its own copy of clang's tools).
web_packages=(
  "emscripten:/usr/bin/emcc"
  "python3:/usr/bin/python3"
)
web_build=$root/build-web
web_site=$web_build/site

build_site() {
  install_packages "${required_packages[@]}" "${web_packages[@]}"
  local native=$root/build
  if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  fi
  cmake --build "$native" --target game_data zv_pictures web_icons --parallel "$(nproc)" >&2
  # Debian's emscripten needs its JavaScript modules from here.
  export NODE_PATH=/usr/share/nodejs
  if [ ! -f "$web_build/CMakeCache.txt" ]; then
    emcmake cmake -S "$root" -B "$web_build" -DCMAKE_BUILD_TYPE=Release \
      -DZOLTRIVA_WEB_NATIVE_DIR="$native" >&2
  fi
  cmake --build "$web_build" --parallel "$(nproc)" >&2
}

# What the browser tests (tests/web) drive: Debian's chromium, and
# puppeteer-core from npm at the version tests/web/package-lock.json pins,
# in build-web/npm (it never downloads a browser).
web_test_packages=(
  "chromium:/usr/bin/chromium"
  "npm:/usr/bin/npm"
)

install_web_test_tools() {
  install_packages "${web_test_packages[@]}"
  local npm_dir=$web_build/npm
  if [ -d "$npm_dir/node_modules/puppeteer-core" ] &&
    cmp -s "$root/tests/web/package-lock.json" "$npm_dir/package-lock.json"; then
    return 0
  fi
  mkdir -p "$npm_dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2)
}
