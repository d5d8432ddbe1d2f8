# Writes one page of the manual with the program's name and version put in for
# @TINCTORA_DISPLAY_NAME@; other files are copied as they are.
#
#   cmake -DIN=<data/help/page.htm> -DOUT=<page.htm> -P HelpPage.cmake
include("${CMAKE_CURRENT_LIST_DIR}/DisplayName.cmake")
if(IN MATCHES "\\.htm$")
  configure_file("${IN}" "${OUT}" @ONLY)
else()
  configure_file("${IN}" "${OUT}" COPYONLY)
endif()
