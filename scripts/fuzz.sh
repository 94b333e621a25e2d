#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while
# (FUZZ_SECONDS, 30 by default). Installs clang when it is missing and we may.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/setup.sh
. "$root/scripts/setup.sh"
install_packages "clang:/usr/bin/clang++" "libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
out="$root/build-fuzz"
mkdir -p "$out/corpus"
seconds=${FUZZ_SECONDS:-30}

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I"$root/src" \
  "$root/tests/fuzz/question_decoder_fuzz.cpp" "$root/src/questions/question_data.cpp" \
  -o "$out/question_decoder_fuzz"
# Seed the corpus with the shipped sets, compiled.
if [ -x "$root/build/tools/zvq/zvq" ]; then
  for set in "$root"/data/questions/set*.zq; do
    [ -e "$set" ] || continue
    "$root/build/tools/zvq/zvq" compile "$set" "$out/corpus/$(basename "$set" .zq).zvq" || true
  done
fi
"$out/question_decoder_fuzz" -max_total_time="$seconds" -max_len=5000 "$out/corpus"
