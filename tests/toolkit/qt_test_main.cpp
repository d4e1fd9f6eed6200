// Test entry for the suites that need a windowing system: Qt starts only when
// tests run, not when they are listed at build time.
#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    velmaro::toolkit::Application.Initialize();
    return RUN_ALL_TESTS();
}
