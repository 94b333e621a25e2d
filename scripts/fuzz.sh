#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (every reader of a file or text
# from outside the program) and runs each for a short while: FUZZ_SECONDS
# each, 20 by default. Arguments name the targets to run (default: all).
# Installs clang and its fuzzer runtime when they are missing and we may.
#
#   scripts/fuzz.sh                          every target, 20 s each
#   FUZZ_SECONDS=3600 scripts/fuzz.sh font_files
#
# Each target keeps what it learns in build-fuzz/corpus/TARGET, seeded from
# the real files (build-fuzz/seeds/TARGET); a crash is saved as
# build-fuzz/crash-* and ends the run with status 1. A summary line a
# target (runs, seconds, corpus size) goes to build-fuzz/summary.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/setup.sh
. "$root/scripts/setup.sh"
install_packages "${required_packages[@]}" "clang:/usr/bin/clang++" \
  "libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
out="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-20}
all_targets=(question_decoder champions_file flags_file picture_files font_files key_script command_line)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

if [ ! -f "$out/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOLTRIVA_FUZZ=ON >&2
fi
cmake --build "$out" --parallel "$(nproc)" --target fuzz_targets >&2
game="$out/game"
bin="$out/tests/fuzz"

# A file of the given name in a target's seeds, from standard input.
seed() { mkdir -p "$out/seeds/$1"; cat >"$out/seeds/$1/$2"; }
# One byte, given as a number.
byte() { printf "\\$(printf %03o "$1")"; }

make_seeds() {
  local file i p
  for file in "$game"/z*.zvq; do seed question_decoder "$(basename "$file")" <"$file"; done
  # Two champions, then a full list of ten, as the game writes them.
  { printf 'ANNA\0\0\0\0\x10\x27\0\0\1\0\1\0'; printf 'BOB\0\0\0\0\0\xe8\x03\0\0\2\0\0\0'; } |
    seed champions_file two
  for i in 0 1 2 3 4 5 6 7 8 9; do
    printf 'PLAYER%d\0\0' "$i"; byte $((10 - i)); printf '\0\0'; byte $((i % 4)); printf '\0\1\0'
  done | seed champions_file full
  head -c 76 /dev/zero | seed flags_file none_played
  for i in $(seq 1 38); do printf '\1\0'; done | seed flags_file all_played
  # Each picture and font file the previews read, under each preview. A
  # seed's first byte is the file's place in damaged_files, its second the
  # preview's in preview_names (tests/fuzz/picture_files_fuzz.cpp): the
  # lists here are in their order.
  local files=(bd1.dat bd2.dat champ.dat dd.dat dj.dat final.dat mon1.dat mon2.dat mono.dat
    num1.dat num2.dat small.dat zg1.dat zlogo.dat zol1.dat zol2.dat zol3.dat zol4.dat zol5.dat
    zol6.dat zol7.dat zol8.dat mono.esi micprint.esi micprint.dat)
  for i in "${!files[@]}"; do
    for p in 0 1 2 3 4 5 6 7 8 9 10 11; do
      { byte "$i"; byte "$p"; cat "$game/${files[$i]}"; } | seed picture_files "$i-$p"
    done
    # The same file filled with FF bytes, under the board, the big values,
    # the reactions and the final.
    for p in 1 4 8 11; do
      { byte "$i"; byte "$p"; head -c "$(stat -c %s "$game/${files[$i]}")" /dev/zero | tr '\0' '\377'; } |
        seed picture_files "ff-$i-$p"
    done
  done
  { byte 0; cat "$game/mono.esi"; } | seed font_files mono.esi
  { byte 0; cat "$game/micprint.esi"; } | seed font_files micprint.esi
  printf 'key 1\nwait 0.5\nkey ENTER\ntype ANNA\nkey ENTER\nshot board\nkey F9\nkey END\n' |
    seed key_script setup
  printf '# a comment\n\nkey SPACE\nkey a\ntype WHAT IS A LION\nwait 7\nkey BACKSPACE\n' |
    seed key_script play
  printf -- '--headless\0--keys\0-\0--shots\0shots\0--wav\0a.wav\0OFF\0' | seed command_line headless
  printf -- '--dir\0/tmp\0--log\0-\0MONO\0--preview\0board\0--record\0r.keys\0' | seed command_line preview
  printf -- '--replay\0r.keys\0--no-gamepads\0--fullscreen\0' | seed command_line window
}

run_target() {
  local target=$1 log="$out/$1.log"
  mkdir -p "$out/corpus/$target"
  echo "fuzz: $target for $seconds s" >&2
  local status=0
  (cd "$out" && "$bin/${target}_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=30 \
    -rss_limit_mb=2048 -print_final_stats=1 "$out/corpus/$target" "$out/seeds/$target") \
    >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "$target: ${runs:-0} runs in $seconds s, corpus $(ls "$out/corpus/$target" | wc -l) inputs, status $status" |
    tee -a "$out/summary.txt"
  if [ "$status" -ne 0 ]; then
    grep -E -A 30 'ERROR|fuzz target:' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    return 1
  fi
}

rm -rf "$out/seeds"
make_seeds
: >"$out/summary.txt"
failed=0
for target in "${targets[@]}"; do run_target "$target" || failed=1; done
exit "$failed"
