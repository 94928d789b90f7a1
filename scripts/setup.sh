#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) when it is missing, then configures and
# builds. Used by run.sh, test.sh and bench.sh:
#   scripts/setup.sh [TARGET...]   builds the named targets (run.sh: quor, with the modules,
#                                  plug-ins and files it loads), or everything when none is named
#   scripts/setup.sh --fuzz        also installs clang and its fuzzing runtime and builds the
#                                  fuzz targets in build-fuzz/ instead (used by fuzz.sh)
# QUOR_JOBS sets the number of parallel build jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config libgtest-dev
          qt6-base-dev qt6-webengine-dev qt6-multimedia-dev libqt6opengl6-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good
          fonts-ipafont-gothic xvfb xdotool x11-utils openbox libpng-dev libx11-dev libxext-dev
          qt6-translations-l10n xdg-utils)
fuzz_packages=(clang libclang-rt-14-dev)
fuzz=false
if [ "${1:-}" = "--fuzz" ]; then
  fuzz=true
  packages+=("${fuzz_packages[@]}")
  shift
fi
jobs=${QUOR_JOBS:-$(nproc)}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $fuzz; then
  fuzz_dir=${QUOR_FUZZ_BUILD_DIR:-build-fuzz}
  cmake -S . -B "$fuzz_dir" -DQUOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$fuzz_dir" -j"$jobs" --target quor_fuzzers
  exit 0
fi

build_dir=${QUOR_BUILD_DIR:-build}
# QUOR_WERROR=ON (scripts/test.sh, CI) builds with warnings as errors.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOR_WARNINGS_AS_ERRORS="${QUOR_WERROR:-OFF}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build_dir" -j"$jobs" "${targets[@]}"
