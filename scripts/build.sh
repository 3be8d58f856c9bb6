#!/usr/bin/env bash
# Configures and builds everything into build/ (tests and benchmarks included).
# Extra arguments go to the configure step, e.g. -DORVEL_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
