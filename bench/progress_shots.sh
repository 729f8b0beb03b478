#!/usr/bin/env bash
# The progress window's pictures in docs/, in English and Spanish, taken on a virtual X server.
# Usage: bench/progress_shots.sh [build-dir]   (after building progress_shot)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shot="$build/bench/progress_shot"
[[ -x "$shot" ]] || { echo "build $shot first" >&2; exit 2; }
work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work"
chmod 0700 "$work"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break; sleep 0.1; done
mkdir -p docs
for lang in en es; do
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "$shot" "$lang" "docs/progress-$lang.png"
done
ls -l docs/progress-en.png docs/progress-es.png
