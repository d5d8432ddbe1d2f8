#!/usr/bin/env bash
# Runs a cross-built test program under Wine for CTest (the toolchain's emulator).
# Now and then Wine fails to start a program at all: it ends at once with an error and the
# program prints nothing. Such a start is tried twice more, and says so. A program that started
# (Google Test printed its banner) is never run again, whatever its result.
set -u
wine=/usr/lib/wine/wine64
case " $* " in
  *" --gtest_list_tests "*) exec "$wine" "$@" ;;  # the listing of tests is parsed: left as it is
esac

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
  "$wine" "$@" | tee "$out"
  status=${PIPESTATUS[0]}
  if ((status == 0)) || grep -q -e '^\[==========\]' -e '^Note: Google Test filter' "$out"; then
    exit "$status"
  fi
  echo "wine-test: $(basename "$1") did not start (exit status $status, no output; start $attempt of 3)" >&2
  sleep 0.2
done
exit "$status"
