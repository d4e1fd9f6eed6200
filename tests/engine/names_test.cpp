#include <gtest/gtest.h>

#include <string>

#include "calendar_unit.h"

using namespace velmaro;

TEST(NameTables, CycleNamesAreStemThenBranch) {
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(std::string(CycleNames[i]), std::string(StemNames[i % 10]) + BranchNames[i % 12]) << i;
    EXPECT_STREQ(CycleNames[0], "甲子");
    EXPECT_STREQ(CycleNames[12], "丙子");
    EXPECT_STREQ(CycleNames[59], "癸亥");
}

TEST(NameTables, TermsAndWeekdays) {
    EXPECT_STREQ(TermNames[0], "입춘");
    EXPECT_STREQ(TermNames[24], TermNames[0]);
    EXPECT_STREQ(TermNames[21], "동지");
    EXPECT_STREQ(TermNames[23], "대한");
    EXPECT_STREQ(WeekdayNames[0], "일요일");
    EXPECT_STREQ(WeekdayNames[6], "토요일");
}

TEST(NameTables, MansionsKeepTheirCompatibilityIdeographs) {
    const std::string expected[28] = {"角", "亢", "저", "房", "心", "尾", "箕", "斗", "牛", "\xEF\xA6\x81",
                                      "虛", "危", "室", "壁", "奎", "누", "胃", "昴", "畢", "자",
                                      "\xEF\xA5\xAB", "井", "鬼", "\xEF\xA7\x89", "星", "張", "翼", "진"};
    for (int i = 0; i < 28; ++i) EXPECT_EQ(MansionNames[i], expected[i]) << i;
    // U+F981, U+F96B and U+F9C9 look like 女, 參 and 柳 but are other code points.
    EXPECT_NE(std::string(MansionNames[9]), "女");
    EXPECT_NE(std::string(MansionNames[20]), "參");
    EXPECT_NE(std::string(MansionNames[23]), "柳");
}

TEST(WeekdayAndMansion, KnownDates) {
    struct Case { int32_t y; int16_t m, d; int16_t weekday, mansion; } cases[] = {  // mansion -1: not pinned
        {1996, 2, 4, 0, 17},  {1996, 2, 3, 6, 16},  {1996, 2, 5, 1, 18},       {1996, 2, 15, 4, 0},
        {1996, 1, 24, 3, 6},  {1996, 3, 3, 0, 17},  {2000, 1, 1, 6, 16},       {2024, 1, 1, 1, -1},
        {1582, 10, 15, 5, -1}, {1, 1, 1, 1, -1},     {0, 1, 1, 0, -1},           {-20000, 1, 1, 5, 15},
        {20000, 12, 31, 2, 5}, {-327290, 1, 1, 4, 7}, {327400, 12, 31, 6, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekdayOf(c.y, c.m, c.d), c.weekday) << c.y << '-' << c.m << '-' << c.d;
        if (c.mansion >= 0) {
            EXPECT_EQ(MansionOf(c.y, c.m, c.d), c.mansion) << c.y << '-' << c.m << '-' << c.d;
        }
    }
}

TEST(WeekdayAndMansion, AdvanceOneADayAcrossYearZeroAndThe4000YearRule) {
    for (int32_t start : {-2, 3999, 7999, -4001, 1995}) {
        DateTime day{start, 1, 1, 0, 0};
        int16_t w = WeekdayOf(day.Year, day.Month, day.Day), m = MansionOf(day.Year, day.Month, day.Day);
        for (int i = 0; i < 3 * 366; ++i) {
            day = MinutesBefore(day, -1440);
            const int16_t w2 = WeekdayOf(day.Year, day.Month, day.Day), m2 = MansionOf(day.Year, day.Month, day.Day);
            ASSERT_EQ(w2, (w + 1) % 7) << day.Year << '-' << day.Month << '-' << day.Day;
            ASSERT_EQ(m2, (m + 1) % 28) << day.Year << '-' << day.Month << '-' << day.Day;
            w = w2, m = m2;
        }
    }
}
