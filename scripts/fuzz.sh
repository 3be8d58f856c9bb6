#!/usr/bin/env bash
# Builds every fuzz target with clang, ASan and UBSan in build-fuzz/ and runs each
# for the given number of seconds (default 60), starting from its corpus and the
# shipped files. New inputs go to build-fuzz/corpus/<target>; a crash leaves its
# input in build-fuzz/findings/ and makes the script fail. Not part of the test run:
# the tests replay the corpora without a fuzzing engine.
#   scripts/fuzz.sh [seconds per target] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

scripts/install-dependencies.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DORVEL_BUILD_FUZZERS=ON -DORVEL_BUILD_TESTS=OFF >/dev/null

# target | seed folders | dictionary
targets=(
  "project_elements_fuzzer|tests/fuzz/corpus data/examples|tests/fuzz/project_elements.dict"
  "project_open_fuzzer|tests/fuzz/corpus data/examples|tests/fuzz/project_elements.dict"
  "list_readers_fuzzer|tests/fuzz/list_corpus data/materials|tests/fuzz/list_elements.dict"
  "list_load_fuzzer|tests/fuzz/list_corpus data/materials|tests/fuzz/list_elements.dict"
  "results_table_paste_fuzzer|tests/fuzz/paste_corpus|"
  "band_table_paste_fuzzer|tests/fuzz/paste_corpus|"
  "crv_reader_fuzzer|tests/fuzz/crv_corpus|"
  "orz_reader_fuzzer|tests/fuzz/orz_corpus|"
  "typed_expression_fuzzer|tests/fuzz/expression_corpus|"
  "wave_reader_fuzzer|tests/fuzz/wave_corpus|"
)
chosen=("$@")

failed=()
for entry in "${targets[@]}"; do
  IFS='|' read -r name seeds dict <<<"$entry"
  if [ ${#chosen[@]} -gt 0 ] && [[ ! " ${chosen[*]} " == *" $name "* ]]; then
    continue
  fi
  cmake --build build-fuzz -j2 --target "$name"
  mkdir -p "build-fuzz/corpus/$name" build-fuzz/findings
  # Inputs as long as the largest seed (a shipped project, a whole list), so that none is
  # cut short and the target reaches as far into the reader as a real file does.
  # shellcheck disable=SC2086
  largest=$(find "build-fuzz/corpus/$name" $seeds -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( ${largest:-0} > 65536 ? largest : 65536 ))
  options=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1)
  [ -n "$dict" ] && options+=(-dict="$dict")
  echo "== $name for ${seconds}s"
  # shellcheck disable=SC2086
  if ! "build-fuzz/tests/fuzz/$name" "${options[@]}" "build-fuzz/corpus/$name" $seeds; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
echo "No fault found."
