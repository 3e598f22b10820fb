#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Trivelmoranda needs.
# Does nothing when all of them are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev qt6-pdf-dev qt6-translations-l10n
  qtkeychain-qt6-dev
  qt6-image-formats-plugins libqt6svg6
  libgl-dev libxkbcommon-dev libqt6opengl6-dev
  libzip-dev zlib1g-dev libsqlite3-dev libxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libhunspell-dev hunspell-de-de
  xvfb xauth
  fonts-liberation2 fonts-roboto-unhinted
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

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
