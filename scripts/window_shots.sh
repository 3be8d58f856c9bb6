#!/usr/bin/env bash
# Renders the materials editor's pages and the database dialogs offscreen into PNG
# files, and the editor's printed lists into PDF files and their pages into PNG files:
# scripts/window_shots.sh [output folder] [expert]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/window-shots}"
cmake --build build --target orvel_window_shots -j4 >/dev/null
QT_QPA_PLATFORM=offscreen build/databases/windows/orvel_window_shots data/materials "$out" ${2:-}
for pdf in "$out"/printed-*.pdf; do
  [ -e "$pdf" ] && pdftoppm -r 80 -png "$pdf" "${pdf%.pdf}"
done
