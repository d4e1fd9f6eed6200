// The entry of the test programs: the tests run in a home of their own
// (private_home.h); listing them (at build time) makes none.
#include <gtest/gtest.h>

#include "private_home.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const velmaro::testing::PrivateHome home;
    return RUN_ALL_TESTS();
}
