#!/usr/bin/env bash
# Makes the screen pictures test's references (tests/app/tools/screens/) anew from a build, for
# when screens changed on purpose. The test leaves the picture of every shot it rendered in the
# build tree whether it passed or not; this runs it and takes those pictures. Look at them (and
# at `git status`) before committing.
# Usage: scripts/update-screen-pictures.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
references="$root/tests/app/tools/screens"
rendered="$build/tests/screen-pictures"
tests='ScreenPictureRenderTest'

cmake --build "$build" --target app_tests
rm -rf "$rendered"
# Every shot whose picture differs fails; what it rendered is what is wanted here.
ctest --test-dir "$build" -R "$tests" --parallel "$(nproc)" > /dev/null || true

shopt -s nullglob
pictures=()
for picture in "$rendered"/*.png; do
  [[ "$picture" == *.difference.png ]] || pictures+=("$picture")
done
expected=$(ctest --test-dir "$build" -N -R "$tests" | grep -c 'Test *#' || true)
if ((${#pictures[@]} == 0 || ${#pictures[@]} != expected)); then
  echo "expected $expected pictures in $rendered, found ${#pictures[@]}; see:" >&2
  echo "  ctest --test-dir $build -R $tests --output-on-failure" >&2
  exit 1
fi
rm -f "$references"/*.png
cp "${pictures[@]}" "$references/"
echo "wrote ${#pictures[@]} pictures to $references ($(du -sh "$references" | cut -f1))"
