#!/usr/bin/env bash
# Compiles the user manual data/help/*.htm (with the version from CMakeLists.txt put in, see
# cmake/HelpPage.cmake) into data/help.chm with chmcmd (Free Pascal's CHM
# compiler, Debian package fp-utils) and records the sources' fingerprint beside it. Run it after
# editing the help pages and commit both files; the build ships the committed help.chm, so that
# every build of a commit gives the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v chmcmd >/dev/null; then
  echo "make-help: chmcmd is missing (sudo apt-get install fp-utils)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for page in "$root"/data/help/*; do
  cmake -DIN="$page" -DOUT="$work/$(basename "$page")" -P "$root/cmake/HelpPage.cmake"
done
(cd "$work" && chmcmd help.hhp >/dev/null)
if [[ ! -s "$work/help.chm" ]]; then
  echo "make-help: chmcmd wrote no help.chm" >&2
  exit 1
fi
cp "$work/help.chm" "$root/data/help.chm"
cmake -DHELP_DIR="$root/data/help" -DSTAMP="$root/data/help.chm.stamp" -DMODE=write -P "$root/cmake/HelpStamp.cmake"
echo "make-help: wrote data/help.chm and data/help.chm.stamp"
