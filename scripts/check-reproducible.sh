#!/usr/bin/env bash
# Builds the release zip twice, from two copies of the source tree in two different folders,
# and checks that the program and the zip come out byte for byte the same. Prints the zip's
# SHA-256. Uses the working tree as it is (committed or not); the entries' time is the last
# commit's, as in every build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 315532800)}"

work="$root/build/reproducible"
rm -rf "$work"
first="$work/first/tinctora"
second="$work/second copy/another folder/tinctora"
for tree in "$first" "$second"; do
  mkdir -p "$tree"
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree"
  cmake -S "$tree" -B "$tree/build" -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release >"$tree.log" 2>&1 || { cat "$tree.log"; exit 1; }
  cmake --build "$tree/build" --target release_zip -j "$(nproc)" >>"$tree.log" 2>&1 || { cat "$tree.log"; exit 1; }
done

zip_name="$(cd "$first/build" && ls Tinctora-*-win64.zip)"
status=0
for file in "bin/tinctora.exe" "$zip_name"; do
  if cmp -s "$first/build/$file" "$second/build/$file"; then
    echo "reproducible: $file is the same in both builds"
  else
    echo "reproducible: $file DIFFERS between the two builds:" >&2
    cmp -l "$first/build/$file" "$second/build/$file" | head -5 >&2 || true
    status=1
  fi
done
echo "reproducible: $(cat "$first/build/$zip_name.sha256")"
exit "$status"
