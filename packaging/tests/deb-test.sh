#!/usr/bin/env bash
# Builds the Debian package with cpack and checks its contents and run-time dependencies;
# exits 77 (skipped) without dpkg-deb.
set -euo pipefail
build="$1"
id="$2"
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "FAIL: cpack made no .deb"; cat "$out/cpack.log"; exit 1; }

contents="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
failures=0
for file in \
  ./usr/bin/aurilo ./usr/bin/aurilo-tool \
  "./usr/share/applications/$id.desktop" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/metainfo/$id.metainfo.xml" \
  ./usr/share/man/man1/aurilo-tool.1.gz \
  ./usr/share/aurilo/help/auresp/index.htm; do
  grep -qxF -- "$file" <<<"$contents" || { echo "FAIL: not in the package: $file"; failures=$((failures + 1)); }
done
grep -q '^\./usr/share/aurilo/.*\.slb$' <<<"$contents" || { echo "FAIL: no progression library"; failures=$((failures + 1)); }

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6printsupport6 libfluidsynth3 librtmidi6 libqt6svg6 qt6-qpa-plugins \
  libqt6sql6-sqlite libqt6charts6 fluid-soundfont-gm lilypond-fonts; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "FAIL: $package missing from Depends: $depends"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] && echo "$(basename "$deb"): files in place; Depends: $depends"
exit "$((failures > 0))"
