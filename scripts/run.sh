#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Usage: scripts/run.sh [project.oxl]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
args=()
for a in "$@"; do
  if [ -e "$a" ]; then args+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")"); else args+=("$a"); fi
done

"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
The program is built, but this machine has no display (DISPLAY and WAYLAND_DISPLAY are unset).
Start it inside a virtual X display:     xvfb-run -a scripts/run.sh ${*:-}
or without a window system at all:       QT_QPA_PLATFORM=offscreen scripts/run.sh ${*:-}
To look at the windows as pictures:      scripts/screenshot.sh
MSG
  exit 2
fi
exec "$root/build/app/orvel" "${args[@]+"${args[@]}"}"
