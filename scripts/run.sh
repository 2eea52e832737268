#!/usr/bin/env bash
# Sets up, builds and starts the panel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/build/program/simpanel"
