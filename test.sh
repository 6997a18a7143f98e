#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. It needs no display and no sound device.
#
#   ./test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}

source scripts/prepare.sh
install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
