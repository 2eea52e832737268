#!/usr/bin/env bash
# Writes the reference shots anew from the program as it is: every registered page at scale 1
# and at scale 2 into tests/reference_shots/scale1/ and scale2/, which the test suite compares
# every page with. Run it when a change of look is meant, and commit the shots with the change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
for scale in 1 2; do
  folder="$root/tests/reference_shots/scale$scale"
  rm -rf "$folder"
  env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale \
    "$root/build/scripts/page_shots" "$folder"
done
git -C "$root" status --short -- tests/reference_shots
