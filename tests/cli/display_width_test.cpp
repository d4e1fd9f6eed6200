#include "display_width.h"

#include <gtest/gtest.h>

namespace velmaro::cli {
namespace {

TEST(DisplayWidth, CountsHangulAndHanjaAsTwoColumns) {
    const std::pair<const char*, size_t> cases[] = {
        {"", 0},
        {"12.1", 4},
        {"갑", 2},
        {"甲子", 4},
        {"윤12.1 일식가능", 15},
        {"16 망 월식가능", 14},
        {"\xEF\xA4\x80", 2},      // U+F900, a compatibility ideograph
        {"\xF0\xA0\x80\x80", 2},  // U+20000, supplementary plane ideograph
        {"é", 1},
        {"\xFF" "a", 2},          // an invalid byte counts as one column
        {"\xE1\x84", 2},          // a cut sequence: each byte one column
    };
    for (const auto& [text, width] : cases) EXPECT_EQ(DisplayWidth(text), width) << text;
}

TEST(PadToWidth, FillsUpToTheColumnsNotTheBytes) {
    EXPECT_EQ(PadToWidth("甲子", 6), "甲子  ");
    EXPECT_EQ(PadToWidth("3", 2), "3 ");
    EXPECT_EQ(PadToWidth("입춘", 3), "입춘");
}

}  // namespace
}  // namespace velmaro::cli
