#!/usr/bin/env bash
# Builds the platform benchmark and runs it under Xvfb with a PulseAudio
# server of its own on a null sink, then once more under /usr/bin/time -v
# for whole-process figures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${ZOLTRIVA_BENCH_BUILD:-/tmp/zoltriva-bench}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null
bench="$build/platform_bench"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
# shellcheck source=bench/pulse_server.sh
. "$here/pulse_server.sh"
pulse_dir=$(mktemp -d)
start_pulse_server "$pulse_dir"
trap 'kill $xvfb $pulse_pid 2>/dev/null || true; rm -rf "$pulse_dir"' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-pulseaudio}
export ZOLTRIVA_BENCH_SERVER_PID=$pulse_pid

"$bench" wait 10
"$bench" tune 10
"$bench" wake 5
"$bench" ticks 20
"$bench" speech 5
echo "--- whole process, waiting 10 s (/usr/bin/time -v):"
/usr/bin/time -v "$bench" wait 10 2>&1 | grep -E "waiting|User time|System time|Elapsed|Percent of CPU|Maximum resident"
