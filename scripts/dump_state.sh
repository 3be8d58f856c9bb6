#!/usr/bin/env bash
# Writes the program's state into <folder> as plain text files, one a window, list or
# project: every window's texts at a first start in each language, standard and unit
# system, under each rain output, after language switches (windows made before and
# opened after), the text table, the report texts, and the results of every example and
# test project, shown by the main window and computed by the engine. Two dumps compare
# with `diff -r before after`: nothing in them depends on the machine, the moment or the
# order the runs end in.
# Usage: scripts/dump_state.sh <folder>   (the folder must be new or empty)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: scripts/dump_state.sh <folder>}"
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ]; then
  echo "dump_state: $out is not empty; give a new or empty folder" >&2
  exit 2
fi
mkdir -p "$out"

if [ ! -f "$root/build/CMakeCache.txt" ]; then
  "$root/scripts/install-dependencies.sh"
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$root/build" --target orvel_state_dump -j"$(nproc)" >/dev/null
tool="$root/build/tests/orvel_state_dump"

# One run a line, the longest first.
runs=()
for standard in iso astm; do
  for units in metric imperial; do
    runs+=("--run=results --standard=$standard --units=$units")
  done
done
for language in 0 1 2 3 4 5 6 7; do
  for standard in iso astm; do
    for units in metric imperial; do
      runs+=("--run=start --language=$language --standard=$standard --units=$units")
    done
  done
done
# Hungarian lies over the complete language before it: from each, then English to each
# language, back from Hungarian, and one complete language to another.
for language in 0 1 2 3 4 5 6; do
  runs+=("--run=switch --language=$language --to=7")
done
for language in 1 2 3 4 5 6; do
  runs+=("--run=switch --language=0 --to=$language")
done
runs+=("--run=switch --language=7 --to=0" "--run=switch --language=1 --to=2")

printf '%s\n' "${runs[@]}" |
  QT_QPA_PLATFORM=offscreen xargs -P "$(nproc)" -L 1 "$tool" "$out" \
    2> >(grep -v -e propagateSizeHints -e 'does not support raise' >&2)
echo "dump_state: ${#runs[@]} runs written to $out"
