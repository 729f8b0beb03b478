#!/usr/bin/env bash
# Takes the README's screenshots again: each language on a fresh virtual X server at 1280x900,
# the exercise windows at their default size and maximised, written to docs/.
# Usage: docs/screenshots.sh [build-dir]   (after building the screenshots target)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shots="$build/bench/screenshots"
[[ -x "$shots" ]] || { echo "build $shots first: cmake --build $build --target screenshots" >&2; exit 2; }
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
for lang in en es; do
  xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$shots" docs "$lang"
done
ls -l docs/*.png
