#!/usr/bin/env bash
# Installs what is missing, builds the program (with the modules, plug-ins and files it
# loads, not the tests), and starts quor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh quor
exec "${QUOR_BUILD_DIR:-build}/src/quor" "$@"
