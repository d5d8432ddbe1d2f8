# Sets TINCTORA_DISPLAY_NAME ("Tinctora 1.2") from the version in the top-level CMakeLists.txt,
# for the scripts that run outside a configured build (cmake -P): the help pages and their stamp
# name the version the program shows, and take it from the one place it is written.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt" project_line REGEX "^project\\(tinctora VERSION ")
if(NOT project_line MATCHES "VERSION ([0-9]+)\\.([0-9]+)")
  message(FATAL_ERROR "no project(tinctora VERSION ...) line in CMakeLists.txt")
endif()
set(TINCTORA_DISPLAY_NAME "Tinctora ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
