// The disk refuses the options file at close: it is full, or the program's folder is read-only.
// The message shows, the old file stays byte for byte, no temporary file is left behind and the
// program ends.
#include <memory>

#include "CopyHelpers.h"
#include "ScratchDisk.h"

namespace e2e {
namespace {

class SavingFaultTest : public TinctoraUseTest {};

TEST_F(SavingFaultTest, AFullDiskOrAReadOnlyFolderLeavesTheOldFileIntact) {
    ScratchDisk disk(4);
    if (!disk.Mounted()) GTEST_SKIP() << "no disk of the test's own: mounting a tmpfs needs root";
    const std::string prepared = OptionsFile(0, 0, 117, 118, 4, "HTML", "$R");
    struct Case {
        const char* Name;
        bool Full;            // otherwise the disk is made read-only
        const char* Message;  // "%s": the path of tcr.ini
    };
    // The new text goes to a temporary file first: a full disk refuses its bytes, a read-only one
    // the file itself.
    const Case cases[] = {
        {"full disk", true, "Stream write error."},
        {"read-only folder", false, "Cannot create file %s."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Sandbox onDisk(disk.Folder());
        onDisk.WriteFile(L"tcr.ini", prepared);
        ASSERT_EQ(onDisk.ReadFile(L"tcr.ini"), prepared);
        app = std::make_unique<Tinctora>(onDisk);
        ASSERT_TRUE(app->Start()) << "the picker window did not appear";
        // Something to write that differs from the file: the zoom goes up to 5.
        ASSERT_NO_FATAL_FAILURE(Barrier());
        if (c.Full) {
            ASSERT_TRUE(ScratchDisk::Fill(onDisk.PathOf(L"filler")));
        } else {
            ASSERT_TRUE(disk.SetReadOnly(true));
        }

        std::string expected = c.Message;
        if (size_t at = expected.find("%s"); at != std::string::npos) {
            expected.replace(at, 2, Narrow(onDisk.PathOf(L"tcr.ini")));
        }
        EXPECT_EQ(CloseThroughMessage(), expected);
        EXPECT_EQ(onDisk.ReadFile(L"tcr.ini"), prepared);
        EXPECT_FALSE(onDisk.ReadFile(L"tcr.ini.new").has_value()) << "a temporary file was left behind";
        if (!c.Full) {
            ASSERT_TRUE(disk.SetReadOnly(false));  // so that the folder can be removed
        }
        app.reset();
    }
}

}  // namespace
}  // namespace e2e
