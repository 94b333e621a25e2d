#!/usr/bin/env bash
# Shared by ./play and ./test: make sure the build tools and libraries are
# installed (apt-get, when we are root or have sudo), then configure and
# build into the given build directory. Quick when nothing changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build needs, each with a file that shows it is there.
required_packages=(
  "cmake:/usr/bin/cmake"
  "g++:/usr/bin/g++"
  "make:/usr/bin/make"
  "pkg-config:/usr/bin/pkg-config"
  "libsdl2-dev:/usr/include/SDL2/SDL.h"
  "libpng-dev:/usr/include/png.h"
  "libgtest-dev:/usr/include/gtest/gtest.h"
  # The host's voice: espeak-ng (linked), speech-dispatcher's header (its
  # library is opened at run time, when the player asks for it).
  "libespeak-ng-dev:/usr/include/espeak-ng/speak_lib.h"
  "libspeechd-dev:/usr/include/speech-dispatcher/libspeechd.h"
)

missing_packages() {
  local entry missing=()
  for entry in "$@"; do
    [ -e "${entry#*:}" ] || missing+=("${entry%%:*}")
  done
  echo "${missing[@]:-}"
}

install_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      sudo="sudo -n"
    else
      echo "zoltriva: these packages are needed and could not be installed (not root, no sudo): $missing" >&2
      echo "zoltriva: install them with: sudo apt-get install $missing" >&2
      exit 1
    fi
  fi
  echo "zoltriva: installing $missing" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >&2 || true
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq $missing >&2
}

# configure_build_dir BUILD_DIR [extra cmake arguments...]: the first time.
configure_build_dir() {
  local build=$1; shift
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2
  fi
}

# configure_and_build BUILD_DIR [extra cmake arguments...]
configure_and_build() {
  local build=$1; shift
  configure_build_dir "$build" "$@"
  cmake --build "$build" --parallel "$(nproc)" >&2
}

# build_game BUILD_DIR: only what ./play plays, the program and its data
# (the tests and the desktop files are left to ./test).
build_game() {
  configure_build_dir "$1"
  cmake --build "$1" --parallel "$(nproc)" --target playable >&2
}
