#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/aurilo-runtime-$(id -u)"
export XDG_RUNTIME_DIR
mkdir -p "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"

ctest --test-dir build --output-on-failure -j"${JOBS:-2}"
