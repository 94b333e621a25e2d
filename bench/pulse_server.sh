# shellcheck shell=bash
# Sourced by the benchmarks: a PulseAudio server of their own with a null
# sink (a sound card that plays into nothing, in real time), so that the
# SDL sound device costs what it costs on a desktop.
#   start_pulse_server DIR   starts it with its socket in DIR; sets
#                            pulse_pid and exports PULSE_SERVER
#   process_cpu_ms PID       a process's processor time so far, in ms
start_pulse_server() {
  local dir=$1
  HOME=$dir XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
    --load="module-null-sink sink_name=bench" >"$dir/pulse.log" 2>&1 &
  # shellcheck disable=SC2034 # for the caller
  pulse_pid=$!
  export PULSE_SERVER=unix:$dir/native
  for _ in $(seq 50); do [ -S "$dir/native" ] && return 0; sleep 0.1; done
  echo "the PulseAudio server did not start: $(cat "$dir/pulse.log")" >&2
  return 1
}

process_cpu_ms() {
  awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat"
}
