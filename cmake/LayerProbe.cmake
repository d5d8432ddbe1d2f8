# Compiles a source of one layer, as its library compiles it, that includes a header of a layer
# it may not use, by each spelling, and fails unless the compiler refuses every one for want of
# that layer's headers. The same source including a header it may use must compile, so that the
# refusals are the layers' doing and not a broken command.
#
#   cmake -DCXX=<compiler> -DINCLUDES=<folders> -DDEFINES=<definitions> -DLAYER_DIR=<src/core> -DPROBE=<file>
#         -DALLOWED=<core/ShortCut.h> -DFORBIDDEN=<ui/Dpi.h> -P LayerProbe.cmake
#
# The source is handed to the compiler on its standard input from the layer's folder, which is
# where the compiler then looks first for a quoted include, as for a file of that folder.

set(FLAGS "")
foreach(folder IN LISTS INCLUDES)
  list(APPEND FLAGS "-I${folder}")
endforeach()
foreach(definition IN LISTS DEFINES)
  list(APPEND FLAGS "-D${definition}")
endforeach()

function(compile text result output)
  file(WRITE "${PROBE}" "${text}\nint main() { return 0; }\n")
  execute_process(COMMAND ${CXX} ${FLAGS} -std=c++20 -fsyntax-only -x c++ -
                  WORKING_DIRECTORY "${LAYER_DIR}" INPUT_FILE "${PROBE}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

compile("#include \"${ALLOWED}\"" code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a header the layer may use does not compile:\n${out}")
endif()

string(REGEX MATCH "^[a-z]+" forbidden_layer "${FORBIDDEN}")
set(failures "")
foreach(spelling "#include \"${FORBIDDEN}\"" "#include <${FORBIDDEN}>" "#include \"../${FORBIDDEN}\""
                 "  #  include \"${FORBIDDEN}\"")
  compile("${spelling}" code out)
  if(code EQUAL 0)
    string(APPEND failures "\n  ${spelling}: compiles")
  elseif(NOT out MATCHES "${forbidden_layer}/[A-Za-z]+\\.h: No such file")
    string(APPEND failures "\n  ${spelling}: refused for another reason:\n${out}")
  else()
    message(STATUS "${spelling}: refused")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "a header of a layer above is reachable:${failures}")
endif()
