#!/bin/sh
# Stands in for the desktop's web browser in the test of the help under Wine: records each address
# it is asked to open, one a line, in the file of its own name with ".log" added.
for address in "$@"; do
  printf '%s\n' "$address" >>"$0.log"
done
