#!/usr/bin/env bash
# Builds the program and renders its main window, once per construction type, to PNG
# files without a display, then its element dialogs, the results chart of example projects (a wall, floors, a
# roof), the composite calculator, the cross-section of every construction type and
# example project, the construction report of example projects as PDF files, the print
# preview and the PDF dialog, the composite report, and the outdoor-to-indoor calculator with
# its dialogs and its report.
# Usage: scripts/screenshot.sh [output folder, default screenshots/] [--size=WxH] [--language=N]
#   --size=WxH    the main window's size (default 1366x768; 1358x688 is a laptop screen with a taskbar)
#   --language=N  the interface language (0 English, 1 French, ...)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/screenshots"
options=()
for argument in "$@"; do
    case "$argument" in
    --size=* | --language=*) options+=("$argument") ;;
    -*)
        echo "screenshot.sh: unknown option $argument" >&2
        exit 2
        ;;
    *) out="$argument" ;;
    esac
done
"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$root/build/app/orvel_screenshot" "$out" "${options[@]}" 2> >(grep -v propagateSizeHints >&2)
QT_QPA_PLATFORM=offscreen "$root/build/app/orvel_outdoor_indoor_shots" "$out" 2> >(grep -v propagateSizeHints >&2)
