// The relations of stems and branches: tables of cases from the classical rules.
#include <gtest/gtest.h>

#include "four_pillars.h"

namespace velmaro::saju {
namespace {

TEST(Names, PillarIndexRoundTripsAndNamesTheSexagenaryCycle) {
    for (int i = 0; i < 60; ++i) EXPECT_EQ(Pillar::FromIndex(i).Index(), i);
    EXPECT_EQ(PillarHanja(Pillar::FromIndex(0)), "甲子");
    EXPECT_EQ(PillarHanja(Pillar::FromIndex(6)), "庚午");
    EXPECT_EQ(PillarHangul(Pillar::FromIndex(59)), "계해");
    EXPECT_EQ(PillarHanja(YearPillar(1984)), "甲子");
    EXPECT_EQ(PillarHanja(YearPillar(1990)), "庚午");
    EXPECT_EQ(PillarHanja(YearPillar(-2696)), "甲子");
}

TEST(Names, TenGodsOfEveryStemForAYangAndAYinDayStem) {
    const char* const ofJia[] = {"比肩", "劫財", "食神", "傷官", "偏財", "正財", "偏官", "正官", "偏印", "正印"};
    const char* const ofXin[] = {"正財", "偏財", "正官", "偏官", "正印", "偏印", "劫財", "比肩", "傷官", "食神"};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(TenGodHanja(TenGodOf(0, s)), ofJia[s]) << s;
        EXPECT_EQ(TenGodHanja(TenGodOf(7, s)), ofXin[s]) << s;
    }
}

TEST(Names, TwelveStagesFromEachStemsBirthBranch) {
    struct Case {
        int Stem, Branch;
        const char* Stage;
    } cases[] = {{0, 11, "長生"}, {0, 3, "帝旺"}, {0, 6, "死"},  {0, 7, "墓"},  {1, 6, "長生"}, {1, 2, "帝旺"},
                 {2, 2, "長生"},  {4, 6, "帝旺"}, {5, 9, "長生"}, {6, 8, "建祿"}, {6, 9, "帝旺"}, {7, 0, "長生"},
                 {8, 8, "長生"},  {8, 0, "帝旺"}, {9, 3, "長生"}, {9, 0, "建祿"}, {9, 1, "冠帶"}};
    for (const Case& c : cases) EXPECT_EQ(TwelveStageHanja(TwelveStage(c.Stem, c.Branch)), c.Stage) << c.Stem << c.Branch;
}

TEST(Names, HiddenStemsPrincipalGivesTheBranchElement) {
    const char* const principal = "癸己甲乙戊丙丁己庚辛戊壬";
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(StemHanja(HiddenStemsOf(b).Principal), std::string(principal + 3 * b, 3)) << b;
        EXPECT_EQ(BranchElement(b), StemElement(HiddenStemsOf(b).Principal));
    }
    EXPECT_EQ(HiddenStemsOf(0).Middle, -1);
    EXPECT_EQ(StemHanja(HiddenStemsOf(8).Residual), "戊");
    EXPECT_EQ(StemHanja(HiddenStemsOf(6).Middle), "己");
}

TEST(Names, VoidBranchesOfEachDecade) {
    struct Case {
        const char* Pillar;
        int Index;
        const char* Void;
    } cases[] = {{"甲子", 0, "戌亥"}, {"甲戌", 10, "申酉"}, {"庚辰", 16, "申酉"}, {"甲申", 20, "午未"},
                 {"癸亥", 59, "子丑"}, {"甲寅", 50, "子丑"}};
    for (const Case& c : cases) {
        const Pillar p = Pillar::FromIndex(c.Index);
        ASSERT_EQ(PillarHanja(p), c.Pillar);
        const auto v = VoidBranches(p);
        EXPECT_EQ(std::string(BranchHanja(v[0])) + std::string(BranchHanja(v[1])), c.Void) << c.Pillar;
    }
}

TEST(Names, PlacesByHangulOrLatinName) {
    ASSERT_NE(PlaceNamed("서울"), nullptr);
    EXPECT_EQ(PlaceNamed("SEOUL"), PlaceNamed("서울"));
    EXPECT_EQ(PlaceNamed("평양")->Zone, "Asia/Pyongyang");
    EXPECT_NEAR(PlaceNamed("busan")->Longitude, 129.08, 0.01);
    EXPECT_EQ(PlaceNamed("Tokyo"), nullptr);
    for (const Place& p : Places()) EXPECT_NO_THROW(Zone::Named(p.Zone)) << p.Latin;
}

}  // namespace
}  // namespace velmaro::saju
