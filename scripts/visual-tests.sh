#!/usr/bin/env bash
# Runs the visual tests (label "visual") of the Windows build at 96, 120, 144 and 192 pixels per
# inch, each DPI in a Wine prefix of its own. Extra arguments go to ctest.
# Usage: scripts/visual-tests.sh [more ctest arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0
for dpi in 96 120 144 192; do
  prefix="$root/build/windows/wineprefix"
  [[ "$dpi" == 96 ]] || prefix="$prefix-$dpi"
  source scripts/wine-env.sh "$prefix" N "$dpi"
  ensure_wine_prefix
  echo "visual tests at $dpi DPI"
  xvfb-run -a -s "-screen 0 1600x1200x24" scripts/ctest-under-wine.sh "$root/build/windows" -L visual "$@" || status=1
done
exit "$status"
