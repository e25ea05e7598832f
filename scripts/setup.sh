#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (clang and its runtime
# libraries, libFuzzer among them, build the fuzz targets; the pictures draw the characters
# sans-serif lacks from fonts-droid-fallback; the build scripts make new trees for ninja, and the
# tests link with lld), and the local servers' npm packages (server/, pinned by its package-lock.json).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake make ninja-build lld ccache pkg-config picojson-dev zlib1g-dev libminizip-dev libssl-dev
          libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libcairo2-dev nodejs
          fonts-droid-fallback python3 clang libclang-rt-dev valgrind)
# Debian's nodejs comes without npm; some nodejs builds bring their own.
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -ne 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if [ ! -d server/node_modules/socket.io ]; then
  echo "Installing the local servers' npm packages"
  (cd server && npm ci --no-audit --no-fund --loglevel=error)
fi
