// The edges of the range work; one step past them is a RangeError that names
// the range.
#include <gtest/gtest.h>

#include "precise_calendar.h"

namespace velmaro::precise {
namespace {

TEST(Range, TheEdgesWork) {
    for (const CivilDate d : {CivilDate{FirstYear, 1, 1}, CivilDate{LastYear, 12, 31}}) {
        const LunarDate lunar = SolarToLunar(d);
        EXPECT_GE(lunar.Day, 1);
        const LunarMonth month = LunarMonthOf(d);
        EXPECT_LE(month.FirstDay, d);
        const Lunation l = LunationOfDate(d);
        EXPECT_LT(l.New.At.JulianDayUt, l.Next.At.JulianDayUt);
        EXPECT_EQ(SolarMonthAt({d.Year, d.Month, d.Day, 0, 0}).NextOpening.Index % 2, 0);
        EXPECT_EQ(SolarMonthAt({d.Year, d.Month, d.Day, 23, 59}).Opening.Index % 2, 0);
        EXPECT_FALSE(SolarTermsBetween(d.Month == 1 ? d : CivilDate{d.Year, 12, 1},
                                       d.Month == 1 ? CivilDate{d.Year, 1, 31} : d).empty());
        EXPECT_EQ(UtcOffsetMinutes(d), d.Year < 1912 ? 480 : 540);
    }
    // A year of eclipses at each end (there are two to seven a year).
    EXPECT_GE(EclipsesBetween({FirstYear, 1, 1}, {FirstYear, 12, 31}).size(), 2u);
    EXPECT_GE(EclipsesBetween({LastYear, 1, 1}, {LastYear, 12, 31}).size(), 2u);
    // Every lunar year a date of the range can have.
    EXPECT_EQ(SolarToLunar({FirstYear, 1, 1}).Year, FirstYear - 1);
    EXPECT_GE(LunarMonthsOfYear(FirstYear - 1).size(), 12u);
    EXPECT_GE(LunarMonthsOfYear(LastYear).size(), 12u);
}

TEST(Range, OnePastTheEdgesThrowsRangeError) {
    const CivilDate before{FirstYear - 1, 12, 31};
    const CivilDate after{LastYear + 1, 1, 1};
    for (const CivilDate d : {before, after}) {
        EXPECT_THROW(SolarToLunar(d), RangeError);
        EXPECT_THROW(LunarMonthOf(d), RangeError);
        EXPECT_THROW(LunationOfDate(d), RangeError);
        EXPECT_THROW(UtcOffsetMinutes(d), RangeError);
        EXPECT_THROW(SolarMonthAt({d.Year, d.Month, d.Day, 12, 0}), RangeError);
        EXPECT_THROW(SolarTermsBetween(d, d), RangeError);
        EXPECT_THROW(EclipsesBetween(d, d), RangeError);
    }
    EXPECT_THROW(SolarTermsBetween({2000, 1, 1}, after), RangeError);
    EXPECT_THROW(EclipsesBetween(before, {2000, 1, 1}), RangeError);
    EXPECT_THROW(LunarMonthsOfYear(FirstYear - 2), RangeError);
    EXPECT_THROW(LunarMonthsOfYear(LastYear + 1), RangeError);
    try {
        SolarToLunar(after);
    } catch (const std::out_of_range& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(std::to_string(FirstYear)), std::string::npos) << message;
        EXPECT_NE(message.find(std::to_string(LastYear)), std::string::npos) << message;
        EXPECT_NE(message.find(std::to_string(LastYear + 1)), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace velmaro::precise
