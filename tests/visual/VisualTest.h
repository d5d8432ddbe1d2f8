#pragma once
// What the visual tests share: the display's DPI, waiting until windows have painted, and the
// comparison of a rectangle of the screen with a reference picture.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "ScreenImage.h"

namespace visual {

// The display's pixels per inch, as the program sees them.
UINT DisplayDpi();
// Dispatches this thread's messages until `condition` holds or five seconds pass.
bool PumpUntil(const std::function<bool()>& condition);
// Dispatches messages until no window of this thread waits to be painted.
bool PumpUntilPainted();
// Moves the pointer to a point and waits until the system reports it there.
void MovePointer(POINT to);
// A point of the screen where the pointer rests over none of the test's windows.
constexpr POINT kRestingPoint{4, 1000};

// Passes when the screen in `rect` shows the reference picture `name` for the display's DPI
// (tests/visual/reference/<dpi>/<name>.png), waiting a while for the last paint to arrive. On a
// mismatch it fails with the count and box of the differing pixels and writes the actual
// picture and a difference picture under the build folder. With TINCTORA_UPDATE_REFERENCES set
// it writes the screen, once it holds still, as the new reference instead.
::testing::AssertionResult LooksLikeReference(const std::string& name, const RECT& rect);

}  // namespace visual
