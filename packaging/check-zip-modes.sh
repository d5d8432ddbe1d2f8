#!/usr/bin/env bash
# Checks the modes the release zip stores, as zipinfo lists them from the zip's own directory:
# the program and the folders 0755 (runnable, enterable), every other file 0644 (readable by all).
# usage: check-zip-modes.sh <zip>
set -euo pipefail
zip="$1"
status=0
entries=0
while read -r mode _ host _ _ _ _ _ name; do
  entries=$((entries + 1))
  expected="-rw-r--r--"
  [[ "$name" == *.exe ]] && expected="-rwxr-xr-x"
  [[ "$name" == */ ]] && expected="drwxr-xr-x"
  if [[ "$mode" != "$expected" || "$host" != unx ]]; then
    echo "zip modes: $name is stored as $mode ($host), not $expected (unx)" >&2
    status=1
  fi
done < <(zipinfo -s "$zip" | awk '$2 ~ /^[0-9]+\.[0-9]+$/')  # the entry lines: version made by
if ((entries == 0)); then
  echo "zip modes: zipinfo lists no entries in $zip" >&2
  exit 1
fi
echo "zip modes: $entries entries checked in $(basename "$zip")"
exit "$status"
