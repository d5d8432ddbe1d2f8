#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine on a virtual display; they print their figures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target startup_bench capture_bench minimal_window tinctora wine_keeper

source scripts/wine-env.sh "$root/build/windows/wineprefix" N
ensure_wine_prefix

bin="$root/build/windows/bin"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  /usr/lib/wine/wineserver -p
  /usr/lib/wine/wine64 '$bin/wine_keeper.exe' &
  keeper=\$!
  /usr/lib/wine/wine64 '$bin/startup_bench.exe' ${STARTUP_ROUNDS:-15}
  /usr/lib/wine/wine64 '$bin/capture_bench.exe' ${CAPTURE_MOVES:-20000}
  kill \$keeper
  /usr/lib/wine/wineserver -k
"
