#!/usr/bin/env bash
# Remakes the visual tests' reference pictures (tests/visual/reference/<dpi>/) from what the
# windows show now, at every DPI, under Wine with Wine's fonts. A reference picture is a claim
# that the picture is right: look at every new or changed one before committing it
# (git status tests/visual/reference lists them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target visual_tests tinctora_data >/dev/null
export TINCTORA_UPDATE_REFERENCES=1
scripts/visual-tests.sh -R '^ReferenceImageTest\.'
python3 scripts/recompress-png.py tests/visual/reference/*/*.png
git status --short tests/visual/reference
