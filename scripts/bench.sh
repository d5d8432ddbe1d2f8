#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine on a virtual display; they print their figures,
# each beside a floor measured in the same run and the ratio. Activation and memory are measured
# again on a 3840 by 2160 screen (LARGE_SCREEN=0 skips that).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target startup_bench capture_bench activation_bench minimal_window \
  minimal_window_dlls tinctora wine_keeper

source scripts/wine-env.sh "$root/build/windows/wineprefix" N
ensure_wine_prefix

bin="$root/build/windows/bin"
# Runs the given commands in one session of a virtual screen of the given size, with a
# persistent Wine server and an idle Wine process, so no start pays for Wine's own start.
on_screen() {
  local size="$1"
  shift
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
    /usr/lib/wine/wineserver -p
    /usr/lib/wine/wine64 '$bin/wine_keeper.exe' &
    keeper=\$!
    $*
    kill \$keeper
    /usr/lib/wine/wineserver -k
  "
}

on_screen 1280x1024 "
  /usr/lib/wine/wine64 '$bin/startup_bench.exe' ${STARTUP_ROUNDS:-15}
  /usr/lib/wine/wine64 '$bin/capture_bench.exe' ${CAPTURE_MOVES:-5000} ${CAPTURE_ROUNDS:-5}
  /usr/lib/wine/wine64 '$bin/activation_bench.exe' ${ACTIVATION_PROCESSES:-3} ${ACTIVATION_ROUNDS:-5}
"
if [[ "${LARGE_SCREEN:-1}" != 0 ]]; then
  on_screen 3840x2160 "
    /usr/lib/wine/wine64 '$bin/activation_bench.exe' ${ACTIVATION_PROCESSES:-3} ${ACTIVATION_ROUNDS:-5}
  "
fi
