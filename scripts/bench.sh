#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark command (figures, no assertions).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh quor_bench
# The peer image viewer the full-screen and memory figures stand beside.
if ! command -v qimgv >/dev/null; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends qimgv ||
    echo "qimgv could not be installed: its figures are left out"
fi
exec "${QUOR_BUILD_DIR:-build}/bench/quor_bench" "$@"
