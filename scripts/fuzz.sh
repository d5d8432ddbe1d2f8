#!/usr/bin/env bash
# Builds the core's libFuzzer targets with clang and runs each for the given number of seconds
# (default 60), starting from its committed seed corpus: scripts/fuzz.sh [SECONDS [TARGET...]]
# runs only the targets named. New inputs go to build/fuzz/corpus, an input that fails is kept in
# build/fuzz/artifacts and ends the run with an error.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
shift $(($# > 0 ? 1 : 0))

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipping the fuzz targets"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null

targets=(OptionsFileFuzz IntTextFuzz ColorLinesFuzz TemplateFuzz LineSplitterFuzz RecentFileFuzz ColorTextFuzz IccProfileFuzz)
if (($# > 0)); then targets=("$@"); fi
mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds} s"
  # A single input may take at most 10 s: the readers and the expansion must stay linear.
  if ! build/fuzz/bin/"$target" "$corpus" "tests/fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/artifacts/$target-" >"build/fuzz/$target.log" 2>&1; then
    tail -n 40 "build/fuzz/$target.log"
    echo "fuzz: $target failed; the input is in build/fuzz/artifacts"
    exit 1
  fi
  grep -E '^#[0-9]+.*DONE' "build/fuzz/$target.log" | tail -n 1 || true
done
echo "fuzz: all targets passed"
