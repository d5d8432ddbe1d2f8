#!/usr/bin/env bash
# Runs the soak test at full length under Wine on a virtual display: 100,000 capture steps in
# 1,000 picks, 1,000 openings of each dialog and 1,000 copies, then prints the GDI objects,
# windows, kernel handles, hot-key atoms and committed memory before and after.
# An argument runs 1/N of that length instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target ui_tests wine_keeper

source scripts/wine-env.sh "$root/build/windows/wineprefix" N
ensure_wine_prefix

export TINCTORA_SOAK="${1:-full}"
bin="$root/build/windows/bin"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  /usr/lib/wine/wineserver -p
  /usr/lib/wine/wine64 '$bin/wine_keeper.exe' &
  keeper=\$!
  status=0
  /usr/lib/wine/wine64 '$bin/ui_tests.exe' --gtest_filter='SoakTest.*' || status=\$?
  kill \$keeper
  /usr/lib/wine/wineserver -k
  exit \$status
"
