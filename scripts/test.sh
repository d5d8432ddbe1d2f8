#!/usr/bin/env bash
# Builds everything and runs the whole test suite: the native core tests, a short run of the
# core's fuzz targets, then the Windows-side tests (core again, ui, e2e) under Wine on a
# virtual display, the e2e tests once more under a window manager, the tests that read the display's DPI once more at 144 DPI, the visual tests
# at four DPIs, and the check that the release zip is reproducible.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
jobs="$(nproc)"

# The house style (.clang-format): a difference fails here, with the difference shown.
scripts/check-format.sh

cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

# A few seconds of each fuzz target, from its seed corpus (longer runs: scripts/fuzz.sh SECONDS).
scripts/fuzz.sh 5

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

source scripts/wine-env.sh "$root/build/windows/wineprefix" N
ensure_wine_prefix

xvfb-run -a -s "-screen 0 1280x1024x24" scripts/ctest-under-wine.sh "$root/build/windows" -LE visual

# End-to-end tests again on a desktop as users have it: a window manager (openbox) on the display
# and a prefix with Wine's own default window management. The part of the suite that is known to
# hold there runs; what is left out is said, with why.
source scripts/wine-env.sh "$root/build/windows/wineprefix-desktop" Y
ensure_wine_prefix
desktop_tests='^(PickStateTest\.|Bursts/PickStateBurstTest\.|TrayTest\.|TinctoraTest\.|PickingTest\.)'
desktop_left_out='^(PickingTest\.TheSurfaceKeepsShowingTheScreenAsItWasAtStart|PickStateTest\.TheMouseStillAnswersAfterAPickAndTheCommandMenu)$'
cat <<'NOTE'
Under openbox, left out of this run:
- PickingTest.TheSurfaceKeepsShowingTheScreenAsItWasAtStart: the test's pattern window is never
  activated, so Wine does not hand it to the window manager, and openbox keeps such a window above
  the managed picking window: its repaint shows over the frozen surface.
- PickStateTest.TheMouseStillAnswersAfterAPickAndTheCommandMenu: on a loaded machine a right click
  made through the X server just after a pick now and then opens no menu under openbox (the cause
  is not found yet); it runs on the bare display above.
- The other e2e tests: not yet brought to this desktop (a right click sent through the system's
  input queue opens no menu under openbox, and tests that use it fail there).
NOTE
xvfb-run -a -s "-screen 0 1280x1024x24" scripts/ctest-under-wine.sh --window-manager "$root/build/windows" -L e2e \
  -R "$desktop_tests" -E "$desktop_left_out"

# The same program on a display of 144 pixels per inch, in a prefix of its own.
source scripts/wine-env.sh "$root/build/windows/wineprefix-144" N 144
ensure_wine_prefix
xvfb-run -a -s "-screen 0 1280x1024x24" scripts/ctest-under-wine.sh "$root/build/windows" -R '^(DpiTest|ArtworkTest)\.'

# What a person sees, at 96, 120, 144 and 192 pixels per inch: every window against its reference
# pictures, and the texts judged by their drawn pixels. The screen is tall enough for the picker
# at 192 DPI.
scripts/visual-tests.sh

# The release zip: two builds of this tree in two other folders must give the same bytes.
scripts/check-reproducible.sh
