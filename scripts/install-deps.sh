#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Only packages that are missing are installed; nothing prompts.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libfreetype-dev libharfbuzz-dev
  nlohmann-json3-dev libgtest-dev googletest libbenchmark-dev
  fonts-dosis
  fonts-noto-core
  fonts-noto-color-emoji
  fonts-symbola
  woff2
  # Only for redrawing the embedded art by hand (tools/art/make_art.py).
  librsvg2-bin
  python3-fonttools
  python3-brotli
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
