#!/usr/bin/env bash
# Moves the X server's pointer for the e2e tests, as a mouse would: the test driver (a Wine
# program) writes "x y n" lines to the FIFO, this loop moves the pointer with xdotool and then
# writes n to the answer file. Wine's own pointer moves from another program are warps that the
# X server may refuse (see tests/e2e/Input.cpp); a move made here is never refused.
# Usage: scripts/x-pointer-mover.sh <fifo> <answer file>
set -u
fifo="$1"
answer="$2"
while true; do
  if read -r x y n <"$fifo"; then
    xdotool mousemove "$x" "$y" >/dev/null 2>&1
    echo "$n" >"$answer.new" && mv -f "$answer.new" "$answer"
  fi
done
