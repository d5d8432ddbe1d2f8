#pragma once
// Found only through the include root of this layer (cmake/LayerRoot.cmake), never beside the
// file that includes it. Every header here that includes no other header of this layer includes
// this one, so that a layer that may not use this one cannot reach its headers by a climbing
// path ("../ui/X.h") either.
