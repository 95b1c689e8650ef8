#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
# LibreOffice reads generated RTF back in the export tests; pdftotext and
# pdftoppm (poppler-utils) read printed PDFs back in the printing tests. The
# window-manager tests run on a virtual X server (xvfb, xauth) under openbox;
# xprop (x11-utils) gives one of them a desktop panel; xdotool gives keys and
# clicks through the X server, where the window manager routes them.
# fonts-liberation2 is there for the tests to draw with their own fonts beside
# a newer "Arial" than the one they were written with, as on many desktops.
scripts/install-deps.sh libreoffice-writer-nogui poppler-utils xvfb xauth openbox x11-utils xdotool fonts-liberation2
export CCACHE_BASEDIR="$PWD"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Debug builds would otherwise key every object on the checkout's folder, so a
# fresh clone elsewhere could not reuse what was built before.
export CCACHE_NOHASHDIR=1
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j"$(nproc)"
