#!/usr/bin/env bash
# Moves the X server's pointer, presses its buttons and types for the e2e tests, as a person would. The
# test driver (a Wine program) writes one line a request to the FIFO; this loop carries it out
# with xdotool and then writes the request's number n to the answer file:
#   x y n                               move the pointer
#   click x y button n                  move it and click a button
#   keys name... n                      press and release keys (X key names) with no delay
#   settled window x y width height n   wait (ten seconds at most) until the X window has this
#                                       place and size, as a window manager may set it late
#   managed window n                    wait (ten seconds at most) until a window manager has taken
#                                       the X window in: it has set the window's state and frame
# Wine's own pointer moves from another program are warps that the X server may refuse (see
# tests/e2e/Input.cpp); a move made here is never refused. A click made here reaches the program
# through the X server, with the holds on the pointer that a person's click meets.
# Usage: scripts/x-pointer-mover.sh <fifo> <answer file>
set -u
fifo="$1"
answer="$2"
while true; do
  if read -r -a request <"$fifo"; then
    case "${request[0]}" in
      click)
        xdotool mousemove "${request[1]}" "${request[2]}" click "${request[3]}" >/dev/null 2>&1
        n="${request[4]}"
        ;;
      keys)
        n="${request[-1]}"
        xdotool key --delay 0 "${request[@]:1:${#request[@]}-2}" >/dev/null 2>&1
        ;;
      settled)
        want="${request[2]},${request[3]} ${request[4]}x${request[5]}"
        for _ in $(seq 100); do
          got="$(xdotool getwindowgeometry "${request[1]}" 2>/dev/null | tr '\n' ' ' |
            sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*Geometry: \([0-9x]*\).*/\1 \2/p')"
          [[ "$got" == "$want" ]] && break
          sleep 0.1
        done
        n="${request[6]}"
        ;;
      managed)
        for _ in $(seq 100); do
          props="$(xprop -id "${request[1]}" WM_STATE _NET_FRAME_EXTENTS 2>/dev/null)"
          [[ "$props" == *"window state: Normal"* && "$props" == *"_NET_FRAME_EXTENTS(CARDINAL) ="* ]] && break
          sleep 0.1
        done
        n="${request[2]}"
        ;;
      *)
        xdotool mousemove "${request[0]}" "${request[1]}" >/dev/null 2>&1
        n="${request[2]}"
        ;;
    esac
    echo "$n" >"$answer.new" && mv -f "$answer.new" "$answer"
  fi
done
