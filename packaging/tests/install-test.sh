#!/usr/bin/env bash
# Installs the build tree under a temporary prefix and checks every file lands in its place
# and the installed aurilo-tool runs from there.
set -euo pipefail
build="$1"
id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
for file in \
  bin/aurilo bin/aurilo-tool \
  "share/applications/$id.desktop" \
  "share/icons/hicolor/scalable/apps/$id.svg" \
  "share/metainfo/$id.metainfo.xml" \
  share/man/man1/aurilo-tool.1.gz \
  share/aurilo/help/aureng/index.htm share/aurilo/help/auresp/index.htm; do
  [ -f "$prefix/$file" ] || { echo "FAIL: not installed: $file"; failures=$((failures + 1)); }
done
libraries=("$prefix"/share/aurilo/*.slb)
[ -f "${libraries[0]}" ] || { echo "FAIL: no progression library installed"; failures=$((failures + 1)); }

# The tool reads nothing from the build tree: it answers from the prefix alone.
text="$(cd / && "$prefix/bin/aurilo-tool" text 1 es)" || text=""
[ -n "$text" ] || { echo "FAIL: the installed aurilo-tool gave no text"; failures=$((failures + 1)); }
echo "installed aurilo-tool: $text"

[ "$failures" -eq 0 ] && echo "install: ${#libraries[@]} libraries, help, desktop files and man page in place"
exit "$((failures > 0))"
