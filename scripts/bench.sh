#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
build/bench/orvel_bench "$@"
if [[ -x build/bench/orvel_window_bench ]]; then build/bench/orvel_window_bench "$@"; fi
