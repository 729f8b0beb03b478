#!/usr/bin/env bash
# Installs the Debian packages aurilo needs to build, run and test, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
  libfluidsynth-dev fluid-soundfont-gm
  # librtmidi must come in the same command as the JACK packages, or apt drops it.
  librtmidi-dev jackd2 libjack-jackd2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 poppler-utils
  # The engraving font that the staff draws its clefs, notes and accidentals from.
  lilypond-fonts
  xvfb xauth
  shellcheck desktop-file-utils appstream file
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# Root installs directly (containers often have no sudo); anyone else goes through sudo.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -E)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
# All at once: installing librtmidi apart from the JACK packages lets apt remove it again.
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}"
