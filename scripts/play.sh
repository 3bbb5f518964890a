#!/usr/bin/env bash
# Sets Brimvale up (packages, build) and starts the game. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/app/brimvale" "$@"
