// The month sheet and the day texts in the precise model: the same sheet,
// filled from the official calendar's rules on the ephemeris.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"
#include "eclipse_words.h"
#include "calendar_unit.h"
#include "month_sheet.h"
#include "sheet_test_util.h"

namespace velmaro {
namespace {

using testing::CellOfDay;
using testing::SplitLines;

constexpr CellColor Blue = CellColor::Blue;
constexpr CellColor Plain = CellColor::Default;

struct LineCase {
    int32_t Year;
    int16_t Month;
    int Day;
    int Line;  // 1-4
    CellLine Precise;
    CellLine Classic;
};

void PrintTo(const LineCase& Case, std::ostream* Out) {
    *Out << Case.Year << "-" << Case.Month << "-" << Case.Day << " line " << Case.Line;
}

class PreciseCells : public ::testing::TestWithParam<LineCase> {};

// Where the classic theory and the official calendar part, the precise
// sheet shows the official day; where they agree, both show the same.
TEST_P(PreciseCells, ShowTheOfficialCalendar) {
    const LineCase& Case = GetParam();
    const auto Precise = ComputeMonthSheet(PreciseModel(), Case.Year, Case.Month);
    const auto Classic = ComputeMonthSheet(ClassicModel(), Case.Year, Case.Month);
    EXPECT_EQ(CellOfDay(Precise, Case.Day).Lines[Case.Line - 1], Case.Precise);
    EXPECT_EQ(CellOfDay(Classic, Case.Day).Lines[Case.Line - 1], Case.Classic);
}

INSTANTIATE_TEST_SUITE_P(
    Days, PreciseCells,
    ::testing::Values(
        // Seollal 2016: officially 8 February; the classic theory's new moon
        // falls a day later.
        LineCase{2016, 2, 8, 2, {"1.1", Blue}, {"30", Plain}},
        LineCase{2016, 2, 9, 2, {" 2", Plain}, {"1.1", Blue}},
        // 2033 has its leap month after month 11 officially, after month 7
        // by the classic theory.
        LineCase{2033, 12, 22, 2, {"윤11.1", Blue}, {"11.1", Blue}},
        // The total solar eclipse of 8 April 2024 (UT) is greatest on 9 April
        // in Korea; the total lunar eclipse of 8 November 2022.
        LineCase{2024, 4, 9, 2, {"3.1 일식", Blue}, {"3.1 일식", Blue}},
        LineCase{2022, 11, 8, 2, {"15 망 월식", Blue}, {"15 망 월식", Blue}},
        // Ipchun 2024 at 17:27 officially, 17:00 by the classic terms: the
        // same day.
        LineCase{2024, 2, 4, 4, {"입춘", CellColor::Fuchsia}, {"입춘", CellColor::Fuchsia}}));

// The precise model marks only real eclipses, never the "possible" ones of
// the classic hints; a month without an eclipse shows no mark at all.
TEST(PreciseSheet, MarksOnlyRealEclipses) {
    for (int16_t Month = 1; Month <= 12; ++Month) {
        for (const SheetCell& Cell : ComputeMonthSheet(PreciseModel(), 2019, Month)) {
            EXPECT_EQ(Cell.Lines[1].Text.find("가능"), std::string::npos) << Cell.Key;
        }
    }
    int Marks = 0;
    for (int16_t Month = 1; Month <= 12; ++Month) {
        for (const SheetCell& Cell : ComputeMonthSheet(PreciseModel(), 2019, Month)) {
            if (Cell.Lines[1].Text.find("식") != std::string::npos) ++Marks;
        }
    }
    // 2019: solar eclipses on 6 January, 2 July and 26 December (KST); lunar
    // eclipses on 21 January and 17 July.
    EXPECT_EQ(Marks, 5);
}

TEST(PreciseSheet, FirstDrawingAgreesWithTheSheet) {
    for (const auto& [Year, Month] : {std::pair<int32_t, int16_t>{2016, 2}, {2033, 12}, {2024, 4}, {1912, 1}}) {
        const auto First = ComputeFirstDrawing(PreciseModel(), Year, Month);
        const auto Sheet = ComputeMonthSheet(PreciseModel(), Year, Month);
        for (size_t I = 0; I < Sheet.size(); ++I) {
            if (Sheet[I].Visible) {
                EXPECT_EQ(First[I], Sheet[I]) << Sheet[I].Key;
            }
        }
    }
}

// The official months of 1391-1899 may begin a day after (1516-11-05, new
// moon on the 4th) or before (1597-10-10, new moon on the 11th) their computed
// new moon: the sheet counts the official days, and agrees with the first
// drawing, which reads every day; so around the seams of the table.
TEST(PreciseSheet, OfficialMonthsThatBeginOffTheirNewMoon) {
    struct Case {
        int32_t Year;
        int16_t Month;
        int Day;
        const char* Before;  // the lunar line of the day before
        const char* First;   // and of the day
    };
    const Case Cases[] = {
        {1516, 11, 5, "30", "10.1"},
        {1597, 10, 10, "29", "9.1"},
        {1391, 2, 13, "30", "1.1"},
        {1900, 1, 31, "30", "1.1"},
    };
    for (const Case& C : Cases) {
        const auto Sheet = ComputeMonthSheet(PreciseModel(), C.Year, C.Month);
        const auto First = ComputeFirstDrawing(PreciseModel(), C.Year, C.Month);
        for (size_t I = 0; I < Sheet.size(); ++I) {
            if (Sheet[I].Visible) {
                EXPECT_EQ(First[I], Sheet[I]) << Sheet[I].Key;
            }
        }
        EXPECT_EQ(CellOfDay(Sheet, C.Day - 1).Lines[1].Text.substr(0, 2), C.Before) << C.Year << "-" << C.Month;
        EXPECT_EQ(CellOfDay(Sheet, C.Day).Lines[1].Text.substr(0, std::string(C.First).size()), C.First)
            << C.Year << "-" << C.Month;
        if (C.Day < 31) {
            EXPECT_EQ(CellOfDay(Sheet, C.Day + 1).Lines[1].Text.substr(0, 2), " 2") << C.Year << "-" << C.Month;
        }
    }
}

// Outside the precise years the sheet is refused before any cell: never a
// classic answer in precise clothing.
TEST(PreciseSheet, RefusesYearsOutsideItsRange) {
    int Cells = 0;
    const SheetCellSink Count = [&Cells](const SheetCell&) { ++Cells; };
    EXPECT_THROW(ComputeMonthSheet(PreciseModel(), 3000, 1, Count), ModelRangeError);
    EXPECT_THROW(ComputeMonthSheet(PreciseModel(), -3000, 12, Count), ModelRangeError);
    EXPECT_EQ(Cells, 0);
    EXPECT_THROW(DayDetailsText(PreciseModel(), 3000, 1, 1), ModelRangeError);
    EXPECT_NO_THROW(ComputeMonthSheet(PreciseModel(), 2999, 12));
    EXPECT_NO_THROW(ComputeMonthSheet(PreciseModel(), -2999, 1));
    // The lunation of 1 January -2999 begins in December -3000, outside the
    // years: its details and eclipses are given for the days within them.
    EXPECT_NO_THROW(DayDetailsText(PreciseModel(), -2999, 1, 1));
    EXPECT_NO_THROW(DayDetailsText(PreciseModel(), 2999, 12, 31));
    const LunationMoments Edge = PreciseModel().LunationOfDate({-2999, 1, 1});
    EXPECT_EQ(Edge.NewMoon.Year, -3000);
    EXPECT_NO_THROW(PreciseModel().EclipsesOfLunarMonth(Edge));
}

TEST(PreciseDetails, OfficialTermsNamesAndEclipses) {
    const std::vector<std::string> Lines = SplitLines(DayDetailsText(PreciseModel(), 2024, 4, 9));
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[2], "양력 2024년 4월 9일 화요일 尾");
    EXPECT_EQ(Lines[3], "음력 2024년 3월 1일 소월 평달");
    EXPECT_EQ(Lines[4], "甲辰년 戊辰월 癸卯일");
    EXPECT_EQ(Lines[5], "이번달 절입 : 청명 양력2024년 4월 4일 16시 2분");
    EXPECT_EQ(Lines[6], "이번달 중기 : 곡우 양력2024년 4월 19일 23시 0분");
    EXPECT_EQ(Lines[7], "다음달 절입 : 입하 양력2024년 5월 5일 9시 10분");
    EXPECT_EQ(Lines[8].rfind("이번달 합삭일시 : 양력 2024년 4월 9일 3시 21분  개기일식 (서울에서 안 보임) ", 0), 0u)
        << Lines[8];
    EXPECT_EQ(Lines[9].rfind("이번달    망일시 : 양력 2024년 4월 24일 8시 49분 ", 0), 0u) << Lines[9];
    EXPECT_EQ(Lines[9].find("식"), std::string::npos);

    const std::vector<std::string> November = SplitLines(DayDetailsText(PreciseModel(), 2022, 11, 8));
    EXPECT_NE(November[9].find(" 개기월식 (서울에서 보임) "), std::string::npos) << November[9];
}

// The year's name changes at the official Ipchun instant, 2024-02-04 17:27,
// and the month's at each opening term.
TEST(PreciseDetails, YearAndMonthNamesChangeAtTheOfficialTerms) {
    const SexagenaryIndices Before = PreciseModel().SexagenaryOf({2024, 2, 4, 17, 26});
    const SexagenaryIndices At = PreciseModel().SexagenaryOf({2024, 2, 4, 17, 27});
    EXPECT_STREQ(CycleNames[Before.YearIndex], "癸卯");
    EXPECT_STREQ(CycleNames[Before.MonthIndex], "乙丑");
    EXPECT_STREQ(CycleNames[At.YearIndex], "甲辰");
    EXPECT_STREQ(CycleNames[At.MonthIndex], "丙寅");
    EXPECT_EQ(At.YearCount, -28);
    // Day and double hour are the calendar's own, as in the classic model.
    const SexagenaryIndices Classic = ClassicModel().SexagenaryOf({2024, 2, 4, 17, 27});
    EXPECT_EQ(At.DayIndex, Classic.DayIndex);
    EXPECT_EQ(At.HourIndex, Classic.HourIndex);
}

TEST(PreciseInformation, TwoLastLinesNameTheEphemerisItsLicenceAndTheOfficialMonths) {
    const std::vector<std::string> Classic = SplitLines(InformationText(ClassicModel()));
    const std::vector<std::string> Precise = SplitLines(InformationText(PreciseModel()));
    ASSERT_EQ(Classic.size(), 9u);
    ASSERT_EQ(Precise.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(Precise.begin(), Precise.begin() + 9), Classic);
    EXPECT_NE(Precise[9].find("Swiss Ephemeris"), std::string::npos);
    EXPECT_NE(Precise[9].find("AGPL-3.0"), std::string::npos);
    // The last line says which years' months are the official table's.
    EXPECT_NE(Precise[10].find("음력 1391~1899년은 천문연 발표 자료"), std::string::npos);
    EXPECT_NE(Precise[10].find("1391년 이전은 현대의 재구성"), std::string::npos);
    EXPECT_EQ(InformationText(), InformationText(ClassicModel()));
}

TEST(PreciseModel, NamesAndLunarMonths) {
    EXPECT_STREQ(ModelName(ModelKind::Classic), "classic");
    EXPECT_STREQ(PreciseModel().Name(), "precise");
    EXPECT_EQ(ModelKindNamed("precise"), ModelKind::Precise);
    EXPECT_EQ(ModelKindNamed("Precise"), std::nullopt);
    EXPECT_EQ(ModelKindNamed(""), std::nullopt);
    EXPECT_EQ(PreciseModel().LunarMonths(2033, 11, true),
              (std::vector<LunarMonthSpan>{{{2033, 12, 22}, 29}}));
    EXPECT_TRUE(PreciseModel().LunarMonths(2033, 7, true).empty());
    EXPECT_EQ(ClassicModel().LunarMonths(2033, 7, true), (std::vector<LunarMonthSpan>{{{2033, 8, 25}, 29}}));
    EXPECT_THROW(PreciseModel().LunarMonths(3001, 1, false), ModelRangeError);
}

TEST(PreciseModel, EclipsesOfALunarMonth) {
    LunationMoments Moon = PreciseModel().LunationOfDate({2022, 11, 8});
    // The lunar month of 25 October to 23 November 2022 (KST): the partial
    // solar eclipse of its new moon, seen in Europe, and the total lunar
    // eclipse of its full moon, seen in Korea.
    const std::vector<EclipseReport> Eclipses = PreciseModel().EclipsesOfLunarMonth(Moon);
    ASSERT_EQ(Eclipses.size(), 2u);
    EXPECT_EQ(Eclipses[0].Of, EclipseReport::Body::Sun);
    EXPECT_EQ(EclipseKindName(Eclipses[0].Kind), std::string("partial"));
    EXPECT_EQ(EclipseName(Eclipses[0]), "부분일식");
    EXPECT_EQ(Eclipses[0].At.Month, 10);
    EXPECT_EQ(Eclipses[0].At.Day, 25);
    EXPECT_EQ(Eclipses[0].VisibleInSeoul, false);
    EXPECT_EQ(Eclipses[1].Of, EclipseReport::Body::Moon);
    EXPECT_EQ(EclipseKindName(Eclipses[1].Kind), std::string("total"));
    EXPECT_EQ(EclipseName(Eclipses[1]), "개기월식");
    EXPECT_EQ(Eclipses[1].At.Day, 8);
    EXPECT_EQ(Eclipses[1].VisibleInSeoul, true);

    // The classic model's hints: its node values at the new and the full moon.
    Moon = ClassicModel().LunationOfDate({2000, 1, 10});
    const std::vector<EclipseReport> Hints = ClassicModel().EclipsesOfLunarMonth(Moon);
    ASSERT_EQ(Hints.size(), 1u);
    EXPECT_EQ(EclipseKindName(Hints[0].Kind), std::string("hint"));
    EXPECT_EQ(EclipseName(Hints[0]), "월식");
    EXPECT_EQ(Hints[0].At, (dates::CivilDateTime{2000, 1, 21, 13, 24}));
    EXPECT_FALSE(Hints[0].VisibleInSeoul.has_value());
}

// The terms' real instants are the instants whose shown minutes the terms
// of the sheet give, to the second: 입춘 of 2024 fell at 17:27 KST (08:27
// UTC), as the official almanac lists it.
TEST(PreciseModel, SolarTermInstantsAreTheShownMinutesToTheSecond) {
    const std::optional<std::vector<SolarTermInstant>> Terms = PreciseModel().SolarTermInstants({2024, 1, 1}, {2024, 12, 31});
    ASSERT_TRUE(Terms.has_value());
    ASSERT_EQ(Terms->size(), 24u);
    // The shown minutes of the year's terms, as instants (Korea's civil time
    // in 2024 is UTC+9).
    std::vector<int64_t> Shown;
    for (int16_t Month = 1; Month <= 12; ++Month) {
        const SolarMonthTerms Solar = PreciseModel().SolarTermsOfMonth({2024, Month, 15, 12, 0});
        for (const SolarTermTime& Group : {Solar.Opening, Solar.Middle}) {
            Shown.push_back(dates::SerialDay(dates::DateOf(Group.At)) * 86400 + Group.At.Hour * 3600 +
                            Group.At.Minute * 60 - 9 * 3600);
        }
    }
    for (size_t Index = 0; Index < Terms->size(); ++Index) {
        const SolarTermInstant& Term = (*Terms)[Index];
        EXPECT_EQ(Term.Term, (22 + Index) % 24) << "소한 and 대한 first, then from 입춘 on";
        if (Index > 0) {
            EXPECT_GT(Term.UtcSecond, (*Terms)[Index - 1].UtcSecond);
        }
        // The shown minute is the nearest one: within half a minute, and a
        // second for the instant's rounding.
        const bool Near = std::any_of(Shown.begin(), Shown.end(),
                                      [&](int64_t At) { return std::abs(Term.UtcSecond - At) <= 31; });
        EXPECT_TRUE(Near) << "term " << Term.Term << " at " << Term.UtcSecond;
    }
    EXPECT_EQ((*Terms)[2].UtcSecond / 60, (dates::SerialDay({2024, 2, 4}) * 86400 + 8 * 3600 + 27 * 60) / 60);

    // The classic model's terms are minutes of its own theory.
    EXPECT_FALSE(ClassicModel().SolarTermInstants({2024, 1, 1}, {2024, 12, 31}).has_value());
}

}  // namespace
}  // namespace velmaro

namespace velmaro {
namespace {

// Seollal 2024 is 9 to 11 February (Friday to Sunday); the Sunday earns the
// substitute holiday of Monday the 12th.
TEST(PreciseHolidays, RedDayNumbersAndALastLineOfTheDetails) {
    const auto Precise = ComputeMonthSheet(PreciseModel(), 2024, 2);
    const auto Classic = ComputeMonthSheet(ClassicModel(), 2024, 2);
    for (const int Day : {9, 10, 12}) {
        EXPECT_EQ(CellOfDay(Precise, Day).Lines[0].Color, CellColor::Red) << Day;
        EXPECT_EQ(CellOfDay(Classic, Day).Lines[0].Color, CellColor::Default) << Day;
    }
    EXPECT_EQ(CellOfDay(Precise, 11).Lines[0].Color, CellColor::Red);  // a Sunday in both
    EXPECT_EQ(CellOfDay(Precise, 13).Lines[0].Color, CellColor::Default);
    EXPECT_EQ(CellOfDay(Precise, 1).Lines[0].Color, CellColor::Default);

    const std::vector<std::string> Details = SplitLines(DayDetailsText(PreciseModel(), 2024, 2, 12));
    ASSERT_EQ(Details.size(), 12u);
    EXPECT_EQ(Details[11], "공휴일 : 대체공휴일(설날)");
    EXPECT_EQ(SplitLines(DayDetailsText(PreciseModel(), 2024, 2, 13)).size(), 11u);
    EXPECT_EQ(SplitLines(DayDetailsText(ClassicModel(), 2024, 2, 12)).size(), 11u);
    // Outside the years of the holiday law nothing is marked.
    EXPECT_EQ(SplitLines(DayDetailsText(PreciseModel(), 1948, 1, 1)).size(), 11u);
    EXPECT_EQ(SplitLines(DayDetailsText(PreciseModel(), 2101, 1, 1)).size(), 11u);
}

}  // namespace
}  // namespace velmaro
