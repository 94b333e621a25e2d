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
# The sound server: a null sink plays like a sound card, in real time.
pulse_dir=$(mktemp -d)
HOME=$pulse_dir XDG_RUNTIME_DIR=$pulse_dir PULSE_RUNTIME_PATH=$pulse_dir \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load="module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" \
  --load="module-null-sink sink_name=bench" >"$pulse_dir/log" 2>&1 &
pulse=$!
trap 'kill $xvfb $pulse 2>/dev/null || true; rm -rf "$pulse_dir"' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-pulseaudio}
export PULSE_SERVER=unix:$pulse_dir/native ZOLTRIVA_BENCH_SERVER_PID=$pulse

"$bench" wait 10
"$bench" tune 10
"$bench" wake 5
"$bench" ticks 20
echo "--- whole process, waiting 10 s (/usr/bin/time -v):"
/usr/bin/time -v "$bench" wait 10 2>&1 | grep -E "waiting|User time|System time|Elapsed|Percent of CPU|Maximum resident"
