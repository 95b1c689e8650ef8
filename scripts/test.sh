#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
# LibreOffice reads generated RTF back in the export tests.
scripts/install-deps.sh libreoffice-writer-nogui
export CCACHE_BASEDIR="$PWD"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j"$(nproc)"
