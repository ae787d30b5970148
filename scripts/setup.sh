#!/usr/bin/env bash
# Installs the Debian packages that the build, the player and the tests need (only the missing
# ones), then configures and builds the project in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libmpv-dev libcurl4-openssl-dev libexpat1-dev libsodium-dev nlohmann-json3-dev zlib1g-dev
  libx11-dev libxfixes-dev libgl-dev libgtest-dev
  # run time
  qt6-translations-l10n qt6-image-formats-plugins libqt6svg6 libgl1-mesa-dri libglx-mesa0 libegl1
  # fonts: Latin, Greek, Cyrillic, Arabic; emoji; Chinese (the interface offers Simplified
  # Chinese, which no other font here covers)
  fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk ca-certificates
  # tests (gdb: the stacks of a started program that crashed or would not end at its close)
  xvfb xauth ffmpeg python3 openssl xdotool clang-format gdb
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Configured again when there is no build yet or it was made with another build type.
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
configured_type=""
if [ -f build/CMakeCache.txt ]; then
  configured_type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' build/CMakeCache.txt)"
fi
if [ ! -f build/build.ninja ] || [ "$configured_type" != "$BUILD_TYPE" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
fi
cmake --build build --parallel "$(nproc)"
