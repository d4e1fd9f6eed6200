// Test entry for the suites that need a windowing system: Qt starts only when
// tests run, not when they are listed at build time. The settings files of
// the run live in a directory of its own, never in the user's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "application.h"
#include "settings_seam.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("velmaro-test-settings-" + std::to_string(::getpid()));
    velmaro::toolkit::SetSettingsDirectoryForTesting(settings.string());
    QApplication application(argc, argv);
    velmaro::toolkit::Application.Initialize();
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(settings, ignored);
    return result;
}
