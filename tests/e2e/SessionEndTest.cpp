// Windows ending the session: the options are saved and the icon and hot keys released, as at
// a normal close, though the program is never asked to close.
#include "Fixture.h"

namespace e2e {
namespace {

TEST_F(TinctoraTest, TheEndOfTheSessionSavesTheOptionsAndReleasesTheHotKeys) {
    Launch();
    Click(Panel(layout::kZoomUp));
    ASSERT_TRUE(WaitUntil([&] { return app->TextAt(layout::kZoomEdit.x, layout::kZoomEdit.y) == "2"; }));

    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutW(app->Window(), WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
    EXPECT_NE(answer, 0u) << "the program refused to let the session end";
    ASSERT_TRUE(SendMessageTimeoutW(app->Window(), WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer));

    EXPECT_EQ(sandbox.ReadFile(L"tcr.ini").value_or("missing"), "0\r\n0\r\n117\r\n118\r\n2\r\n\r\n");
    // F6 is free again: this process can take it.
    EXPECT_TRUE(RegisterHotKey(nullptr, 1, 0, VK_F6)) << "F6 is still held";
    UnregisterHotKey(nullptr, 1);
    ASSERT_TRUE(app->Close());
}

}  // namespace
}  // namespace e2e
