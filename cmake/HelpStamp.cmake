# The fingerprint of the help sources that data/help.chm was compiled from.
#
# help.chm is committed rather than compiled in every build: the CHM compiler writes the time
# of day into its output, so two compilations never give the same bytes, and a release must.
# scripts/make-help.sh compiles it again after an edit and writes the fingerprint beside it;
# the test suite checks that the fingerprint still matches the sources.
#
#   cmake -DHELP_DIR=<data/help> -DSTAMP=<data/help.chm.stamp> -DMODE=write|check -P HelpStamp.cmake

cmake_minimum_required(VERSION 3.20)

file(GLOB sources RELATIVE "${HELP_DIR}" "${HELP_DIR}/*")
list(SORT sources)
set(listing "")
foreach(name IN LISTS sources)
  file(SHA256 "${HELP_DIR}/${name}" hash)
  string(APPEND listing "${hash}  ${name}\n")
endforeach()
# The pages carry the version (see HelpPage.cmake), so a new version needs a new help.chm too.
include("${CMAKE_CURRENT_LIST_DIR}/DisplayName.cmake")
string(APPEND listing "${TINCTORA_DISPLAY_NAME}\n")
string(SHA256 fingerprint "${listing}")

if(MODE STREQUAL "write")
  file(WRITE "${STAMP}" "${fingerprint}\n")
elseif(MODE STREQUAL "check")
  # The version is put into the pages from CMakeLists.txt; one written by hand would go stale.
  foreach(name IN LISTS sources)
    file(STRINGS "${HELP_DIR}/${name}" by_hand REGEX "Tinctora [0-9]")
    if(by_hand)
      message(FATAL_ERROR "${name} writes the version by hand (${by_hand}): write @TINCTORA_DISPLAY_NAME@")
    endif()
  endforeach()
  if(NOT EXISTS "${STAMP}")
    message(FATAL_ERROR "${STAMP} is missing: run scripts/make-help.sh")
  endif()
  file(STRINGS "${STAMP}" recorded LIMIT_COUNT 1)
  if(NOT recorded STREQUAL fingerprint)
    message(FATAL_ERROR "data/help.chm is older than the help sources in data/help: run scripts/make-help.sh and commit the result")
  endif()
  message(STATUS "help.chm matches its sources")
else()
  message(FATAL_ERROR "MODE must be write or check")
endif()
