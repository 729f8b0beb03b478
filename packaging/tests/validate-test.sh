#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate and the metadata appstreamcli (offline);
# exits 77 (skipped) when neither checker is installed.
set -euo pipefail
folder="$1"
id="$2"
checked=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$folder/$id.desktop"
  checked=$((checked + 1))
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$folder/$id.metainfo.xml"
  checked=$((checked + 1))
fi
[ "$checked" -gt 0 ] || { echo "neither desktop-file-validate nor appstreamcli is installed"; exit 77; }
# The desktop entry's icon and the metadata's launchable name the files installed beside them.
grep -qx "Icon=$id" "$folder/$id.desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$folder/$id.metainfo.xml"
grep -q "<id>$id</id>" "$folder/$id.metainfo.xml"
echo "desktop entry and metadata valid ($checked checkers)"
