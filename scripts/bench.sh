#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark command (figures, no assertions).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh quor_bench
exec "${QUOR_BUILD_DIR:-build}/bench/quor_bench" "$@"
