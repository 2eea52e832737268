#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds one configuration, each in its own
# build folder, so that the configurations follow each other in any order and a second round
# compiles nothing:
#   (none)       the user's build in build/: RelWithDebInfo, warnings stay warnings
#                (scripts/run.sh, scripts/shots.sh, the benchmarks)
#   --tests      the test suite's build in build-tests/: RelWithDebInfo, warnings are errors
#   --sanitize   the sanitizers' build in build-sanitize/: Debug with assertions and the address
#                and undefined-behaviour sanitizers, warnings are errors
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "${1:-}" in
  "") ;;
  --tests) build="$root/build-tests" options+=(-DSIMPANEL_WARNINGS_AS_ERRORS=ON) ;;
  --sanitize) build="$root/build-sanitize"
              options=(-DCMAKE_BUILD_TYPE=Debug -DSIMPANEL_SANITIZE=ON -DSIMPANEL_WARNINGS_AS_ERRORS=ON) ;;
  *) echo "build.sh: unknown option $1" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "${options[@]}"
fi
cmake --build "$build"
