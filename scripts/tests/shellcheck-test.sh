#!/usr/bin/env bash
# Runs shellcheck on every shell script of the project; exits 77 (skipped) without shellcheck.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
command -v shellcheck >/dev/null || { echo "shellcheck is not installed"; exit 77; }

mapfile -t scripts < <(
  cd "$root" &&
    find scripts .ci packaging -type f \( -name '*.sh' -o -path '.ci/*' \) 2>/dev/null | sort)
[ "${#scripts[@]}" -gt 0 ] || { echo "no scripts found under $root"; exit 1; }
cd "$root"
shellcheck --shell=bash "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
