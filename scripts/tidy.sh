#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the engine, sdk, game and app sources.
# Usage: [JOBS=N] scripts/tidy.sh [BUILD_DIR]  (configured with clang when it has no
# compile_commands.json); exits non-zero on any finding.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-clang}"
if ! command -v run-clang-tidy-14 >/dev/null; then
  echo "scripts/tidy.sh needs clang-tidy 14: sudo apt-get install -y clang-tidy-14" >&2
  exit 1
fi
if [[ ! -f "$build/compile_commands.json" ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
run-clang-tidy-14 -quiet -p "$build" -j "${JOBS:-$(nproc)}" "^$root/(engine|sdk|game|app)/"
