/*
 * Sets up the one Application the tests share, then runs them.
 */
#include <gtest/gtest.h>

#include "ui/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application.Initialize();
    Application.SetTitle("Tinctora");
    // The exit code is 1 if a test fails.
    return RUN_ALL_TESTS();
}
