#pragma once
// What the screen shows: every test and tool that reads drawn pixels reads them here.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace support {

// The pixels shown in a screen rectangle, 0x00RRGGBB, row by row from the top, read in one go;
// empty when the rectangle is empty or the screen could not be read.
std::vector<std::uint32_t> CaptureScreen(const RECT& area);

}  // namespace support
