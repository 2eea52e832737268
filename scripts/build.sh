#!/usr/bin/env bash
# Installs what is missing, then configures (when needed) and builds into build/.
#   --warnings-as-errors  compiler warnings fail the build (the test suite's builds); without it
#                         they do not (a user's own build). The choice is made on every call, so
#                         the test suite and a user's build share build/ in any order; a change
#                         of choice rebuilds everything.
#   --sanitize            a Debug build with the address and undefined-behaviour sanitizers and
#                         assertions on, in build-sanitize/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
type=RelWithDebInfo
sanitize=OFF
werror=OFF
for argument in "$@"; do
  case "$argument" in
    --warnings-as-errors) werror=ON ;;
    --sanitize) build="$root/build-sanitize" type=Debug sanitize=ON ;;
    *) echo "build.sh: unknown option $argument" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$type -DSIMPANEL_SANITIZE=$sanitize \
    -DSIMPANEL_WARNINGS_AS_ERRORS=$werror
elif ! grep -qx "SIMPANEL_WARNINGS_AS_ERRORS:BOOL=$werror" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DSIMPANEL_WARNINGS_AS_ERRORS=$werror
fi
cmake --build "$build"
