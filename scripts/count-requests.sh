#!/usr/bin/env bash
# Counts the Wine server requests of each step a person waits for (creating and showing the
# picker window, Start, a capture step over one plain colour, Stop), as bench/request_probe.exe
# marks them, on a virtual 1280 by 1024 screen. Each request is a round trip to the Wine server;
# the counts are exact and do not drift with the machine's load, unlike times.
#   scripts/count-requests.sh [log]   the full trace is kept in the given file when one is named
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target request_probe wine_keeper >/dev/null

source scripts/wine-env.sh "$root/build/windows/wineprefix" N
ensure_wine_prefix

bin="$root/build/windows/bin"
log="${1:-$(mktemp)}"
# The server traces every request into the log ("thread: name( ... )", its reply holds ") = "),
# and the probe appends its step lines to the same file.
: >"$log"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  /usr/lib/wine/wineserver -p -d1 2>>'$log'
  /usr/lib/wine/wine64 '$bin/wine_keeper.exe' 2>/dev/null &
  keeper=\$!
  sleep 2
  cd '$bin'
  /usr/lib/wine/wine64 '$bin/request_probe.exe' 2>>'$log' || echo 'the probe failed' >&2
  kill \$keeper
  /usr/lib/wine/wineserver -k
"
awk '
  /^@@ step / { sub(/\r$/, ""); thread = $3; step = substr($0, index($0, $4)); order[++steps] = step; next }
  step != "" && index($0, thread ": ") == 1 && !/\) = / && /^[0-9a-f]+: [a-z_]+\(/ { count[step]++ }
  END {
    for (i = 1; i < steps; i++) printf "%-24s %6d requests\n", order[i], count[order[i]]
  }
' "$log"
[[ $# -ge 1 ]] || rm -f "$log"
