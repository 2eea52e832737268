#!/usr/bin/env bash
# Builds the program and writes a PNG of every registered screen into a folder (default shots/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen "$root/build/scripts/page_shots" "${1:-$root/shots}"
