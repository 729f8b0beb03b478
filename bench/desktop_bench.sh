#!/usr/bin/env bash
# Start-up, memory and idle figures of the program on a virtual X server, as a user meets
# them: launch to the main window mapped and to its first paint, resident memory 5 s after
# the window, processor time and wake-ups of all its threads over the 10 s after that.
# A JACK server with its dummy backend stands in for the desktop's sound, so the built-in
# synthesizer opens a real audio output at start (and closes it once silent).
# Usage: bench/desktop_bench.sh [runs] [build-dir] [program]   (after scripts/build.sh; medians of runs
# after one warm-up run)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
build="${2:-build}"
probe="$build/bench/desktop_probe"
program="${3:-$build/app/aurilo}"
[[ -x "$probe" && -x "$program" ]] || { echo "build $probe and $program first" >&2; exit 2; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

audio="none"
if command -v jackd >/dev/null && command -v jack_wait >/dev/null; then
  export JACK_DEFAULT_SERVER="aurilo-bench-$$" JACK_NO_START_SERVER=1
  jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 1024 >/dev/null 2>&1 &
  pids+=($!)
  jack_wait -s "$JACK_DEFAULT_SERVER" -w -t 10 >/dev/null && audio="JACK (dummy backend)"
fi
unset QT_QPA_PLATFORM

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }
column_of() { awk -v c="$1" '{print $c}' "$work/runs"; }

"$probe" "$program" >/dev/null || true
: >"$work/runs"
for run in $(seq "$runs"); do
  "$probe" "$program" >>"$work/runs" || echo "run $run did not finish" >&2
done

printf 'aurilo under Xvfb, %s runs (median; all runs: see below), audio output: %s, %s cores\n\n' \
  "$runs" "$audio" "$(nproc)"
printf '| what | figure |\n|---|---|\n'
printf '| launch → main window mapped | %s ms |\n' "$(column_of 1 | median)"
printf '| launch → first paint | %s ms |\n' "$(column_of 2 | median)"
printf '| resident memory 5 s after the window | %s MiB (%s MiB of it shared memory) |\n' \
  "$(column_of 3 | median)" "$(column_of 4 | median)"
printf '| processor time over the next 10 idle seconds, all threads | %s ms |\n' "$(column_of 5 | median)"
printf '| wake-ups (context switches) over those 10 s, all threads | %s |\n' "$(column_of 6 | median)"
printf '\nruns (mapped ms, painted ms, resident MiB, shared MiB, cpu ms, wake-ups, threads):\n'
cat "$work/runs"
