#!/usr/bin/env bash
# Checks that every C++ source follows the house style in .clang-format; shows the difference
# and fails when one does not. Apply the style with: clang-format -i <file>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - ; then
    status=1
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if ((status)); then
  echo "check-format: the files above differ from the house style (.clang-format); apply it with clang-format -i" >&2
fi
exit "$status"
