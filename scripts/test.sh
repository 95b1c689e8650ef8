#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j"$(nproc)"
