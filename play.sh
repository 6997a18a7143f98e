#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")

(
    cd "$top"
    source scripts/prepare.sh
    install_packages
    build release orchard-glow orchard-drive orchard-services
)
exec "$top/build/release/orchard-glow" "$@"
