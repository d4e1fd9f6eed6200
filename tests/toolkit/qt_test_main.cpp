// Test entry for the suites that need a windowing system: Qt starts only when
// tests run, not when they are listed at build time, in the home of the
// test's own (private_home.h). The settings files of the run live in a
// directory of their own there.
#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"
#include "private_home.h"
#include "settings_seam.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const velmaro::testing::PrivateHome home;
    velmaro::toolkit::SetSettingsDirectoryForTesting((home.Root() / "settings").string());
    QApplication application(argc, argv);
    velmaro::toolkit::Application.Initialize();
    return RUN_ALL_TESTS();
}
