#!/usr/bin/env bash
# Installs what building, running and testing Tinctora need on a Debian machine.
# Quick when everything is already there: only missing packages are fetched.
set -euo pipefail

packages=(
  cmake g++ googletest                      # native core build and tests
  clang-format                              # the house style, checked by the test command
  g++-mingw-w64-x86-64-posix                # cross build of tinctora.exe
  wine wine64                               # running the exe on Linux
  fonts-wine                                # Wine's MS Sans Serif and Tahoma, so texts measure as designed
  xvfb xauth                                # a virtual display for tests and headless runs
  xdotool x11-utils                         # looking at windows from outside
  openbox                                   # a real window manager, for the e2e run on a user's desktop
  colord-data liblcms2-utils                # ICC display profiles and transicc, for the colour-profile tests
  stress-ng                                 # a busy machine for scripts/test-loaded.sh
  fp-utils                                  # chmcmd, which compiles help.chm (scripts/make-help.sh)
  python3                                   # writes the reproducible release zip
  unzip                                     # zipinfo lists the release zip's modes (a test)
  clang libclang-rt-14-dev                  # libFuzzer and the sanitizers of the fuzz targets
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
