#!/usr/bin/env bash
# Sets up, builds the test suite's configuration (build-tests/, warnings are errors) and runs the
# whole suite headless. With --sanitize: a Debug build with the address and undefined-behaviour
# sanitizers and assertions on, in build-sanitize/, where any sanitizer report fails the run.
# The suite runs with an empty home folder of its own and fails when anything appears there:
# no test may touch the user's files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tests"
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  # For every test and the programs they start: any report fails; of the leaks, only those of
  # the font library's caches are suppressed (tests/lsan.supp).
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  "$root/scripts/build.sh" --sanitize
else
  "$root/scripts/build.sh" --tests
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  ctest --test-dir "$build" --output-on-failure --no-tests=error || status=$?
if [ -n "$(find "$home" -mindepth 1 -print -quit)" ]; then
  echo "The test suite wrote into the home folder:" >&2
  find "$home" -mindepth 1 >&2
  status=1
fi
exit $status
