# The include root of one layer: a folder in the build tree that holds a single link, named after
# the layer, to the layer's sources. A library is given its own layer's root, PUBLIC, so that it
# and the layers above it (which link it) find "<layer>/X.h" there, and no other source does:
# "ui/X.h" or <ui/X.h> in the core finds no root with a ui/ in it. A path that climbs
# ("../ui/X.h") is found beside the including file, but every header of a Windows-side layer
# includes a header of its own layer through the root (at least its "Layer.h"), which is not found.
function(tcr_layer_root target layer scope)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  if(NOT IS_SYMLINK ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
