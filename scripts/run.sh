#!/usr/bin/env bash
# Installs what is missing, builds the release and launches the application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target vendrik
exec build/release/src/app/vendrik "$@"
