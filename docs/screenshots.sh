#!/usr/bin/env bash
# Takes the README's pictures again: each language on a fresh virtual X server at 1280x900, the
# exercise windows at their default size and maximised, and the progress window over a few
# weeks of generated history, written to docs/.
# Usage: docs/screenshots.sh [build-dir]   (after building the screenshots and progress_shot targets)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shots="$build/bench/screenshots"
progress="$build/bench/progress_shot"
for program in "$shots" "$progress"; do
  [[ -x "$program" ]] || { echo "build $program first: cmake --build $build --target screenshots progress_shot" >&2; exit 2; }
done
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
for lang in en es; do
  xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$shots" docs "$lang"
  xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$progress" "$lang" "docs/progress-$lang.png"
done
ls -l docs/*.png
