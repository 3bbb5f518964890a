#!/usr/bin/env bash
# Installs the Debian packages Brimvale needs (as root; otherwise prints the command), then
# configures and builds it. Usage: scripts/setup.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true

# clang is the second compiler CI builds and tests with.
packages=(cmake ninja-build g++ clang pkg-config libsdl2-dev libbullet-dev libsqlite3-dev
          nlohmann-json3-dev libcurl4-openssl-dev libstb-dev libgtest-dev libgmock-dev
          libbenchmark-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0 fonts-comfortaa)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Brimvale needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[[ "${CI:-}" == "true" ]] && options+=(-DBRIMVALE_WERROR=ON)
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" "$@"
cmake --build "$build" --parallel "$(nproc)"
