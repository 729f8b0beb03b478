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

# The real-port tests talk to a JACK server in real time: a loaded machine can make the server
# drop a client once, so only these get a second try. Every other test runs once, last, so the
# closing summary counts them.
ctest --test-dir build --output-on-failure --label-regex jack --repeat until-pass:2
ctest --test-dir build --output-on-failure -j"${JOBS:-2}" --label-exclude jack
