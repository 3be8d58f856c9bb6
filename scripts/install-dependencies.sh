#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the
# program need and this machine lacks. Safe to run again: present packages are skipped.
# With --fuzz it adds what the fuzz targets need; with --recordings the speech synthesizer
# that scripts/make_recordings.py needs to remake the built-in recordings (the build needs neither).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev libgl-dev
  qt6-translations-l10n  # the words Qt draws itself, in the interface languages
  libpugixml-dev libmuparser-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  poppler-utils fonts-liberation fonts-wqy-microhei
  locales
)
if [ "${1:-}" = "--recordings" ]; then
  packages+=(espeak-ng)
fi

# The fuzz targets (scripts/fuzz.sh) need clang with its sanitizer and libFuzzer runtimes.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run under a decimal-comma locale, as most of the program's users do; the
# French one serves for trying the program by hand.
for locale in de_DE fr_FR; do
  locale -a 2>/dev/null | grep -x "${locale}.utf8" >/dev/null || $sudo localedef -i "$locale" -c -f UTF-8 "${locale}.UTF-8"
done
