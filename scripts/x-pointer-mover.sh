#!/usr/bin/env bash
# Moves the X server's pointer and presses its buttons for the e2e tests, as a mouse would: the
# test driver (a Wine program) writes "x y n" (a move) or "click x y button n" lines to the FIFO,
# this loop does it with xdotool and then writes n to the answer file. Wine's own pointer moves
# from another program are warps that the X server may refuse (see tests/e2e/Input.cpp); a move
# made here is never refused. A click made here reaches the program through the X server, with the
# X server's and the window manager's holds on the pointer, as a person's click does.
# Usage: scripts/x-pointer-mover.sh <fifo> <answer file>
set -u
fifo="$1"
answer="$2"
while true; do
  if read -r first second third fourth fifth <"$fifo"; then
    if [[ "$first" == click ]]; then
      xdotool mousemove "$second" "$third" click "$fourth" >/dev/null 2>&1
      n="$fifth"
    else
      xdotool mousemove "$first" "$second" >/dev/null 2>&1
      n="$third"
    fi
    echo "$n" >"$answer.new" && mv -f "$answer.new" "$answer"
  fi
done
