#!/usr/bin/env bash
# Remakes the README's two pictures, docs/picker.png (the picker window) and docs/picking.png
# (picking mode: the magnifier and the codes over the frozen screen), with the project's own
# screenshot tool, under Wine with Wine's fonts on a virtual display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target tinctora tinctora_data screenshot backdrop >/dev/null
bin="$root/build/windows/bin"

display=":$((80 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
# A prefix of its own, so a test run in the build prefix goes on undisturbed.
source scripts/wine-env.sh "$root/build/windows/wineprefix-screenshots" N
ensure_wine_prefix
work="$(mktemp -d)"
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until a command succeeds, for at most ten seconds.
wait_for() {
  for _ in $(seq 1 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "make-screenshots: gave up waiting for: $*" >&2
  return 1
}
picker_covers_screen() {
  xdotool getwindowgeometry "$(xdotool search --name '^TCR$' | head -1)" | grep -q 'Geometry: 1280x1024'
}

# A fresh folder, so the pictures show the program as a new user meets it.
# Zoom 4, so the magnifier shows the pixels round the pointer large.
cp "$bin/tinctora.exe" "$bin/color16.txt" "$bin/help.chm" "$work/"
printf '0\r\n0\r\n117\r\n118\r\n4\r\nHTML\r\n' >"$work/tcr.ini"
"$WINE" "$bin/backdrop.exe" &
wait_for xdotool search --name '^backdrop$'
(cd "$work" && "$WINE" tinctora.exe) &
wait_for xdotool search --name '^TCR$'
sleep 1  # the first paint
mkdir -p docs
"$WINE" "$bin/screenshot.exe" 'Z:'"${root//\//\\}"'\docs\picker.png' 842 128 128 493

# Picking: F6 (the start/stop key) while a Wine window has the focus, then the pointer over the colours.
xdotool windowfocus "$(xdotool search --name '^TCR$' | head -1)"
xdotool key F6
wait_for picker_covers_screen
xdotool mousemove 703 301
sleep 1  # the capture step and its paint
"$WINE" "$bin/screenshot.exe" 'Z:'"${root//\//\\}"'\docs\picking.png' 600 110 380 520
xdotool key F6
python3 scripts/recompress-png.py docs/picker.png docs/picking.png
echo "make-screenshots: wrote docs/picker.png and docs/picking.png"
