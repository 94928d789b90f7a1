#!/usr/bin/env bash
# Installs what is missing, builds, and starts quor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec "${QUOR_BUILD_DIR:-build}/src/quor" "$@"
