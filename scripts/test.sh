#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
QUOR_WERROR=ON scripts/setup.sh
cd "${QUOR_BUILD_DIR:-build}"
ctest --output-on-failure -j"${QUOR_JOBS:-$(nproc)}" "$@"
