#!/usr/bin/env bash
# Builds the program and renders its main window, once per construction type, to PNG
# files without a display, then its element dialogs, the results chart of example projects (a wall, floors, a
# roof), the composite calculator, the cross-section of every construction type and
# example project, the construction report of example projects as PDF files, the print
# preview and the PDF dialog, the composite report, and the outdoor-to-indoor calculator with
# its dialogs and its report.
# Usage: scripts/screenshot.sh [output folder, default screenshots/]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/screenshots}"
"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$root/build/app/orvel_screenshot" "$out" 2> >(grep -v propagateSizeHints >&2)
QT_QPA_PLATFORM=offscreen "$root/build/tools/outdoor_indoor_windows/orvel_outdoor_indoor_shots" "$out" 2> >(grep -v propagateSizeHints >&2)
