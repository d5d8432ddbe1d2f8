# The change log as the zip ships it: the section of changes not yet released is headed with the
# version the zip carries, so the zip's CHANGELOG starts with its own version.
#
#   cmake -DSOURCE=<CHANGELOG> -DDESTINATION=<file> -DVERSION=<x.y.z> -P ReleaseChangelog.cmake

file(READ "${SOURCE}" text)
set(heading "${VERSION} (this release)")
string(LENGTH "${heading}" length)
string(REPEAT "-" ${length} underline)
string(REGEX REPLACE "(^|\n)Not yet released\n-+\n" "\\1${heading}\n${underline}\n" text "${text}")
file(WRITE "${DESTINATION}" "${text}")
