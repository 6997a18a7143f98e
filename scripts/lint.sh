#!/usr/bin/env bash
# Checks the format of all C++ and runs clang-tidy on it. It needs a configured build/release.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/release --quiet 2>&1 |
    { grep -vE '^[0-9]+ warnings? generated' || true; }
echo "Format and lint are clean."
