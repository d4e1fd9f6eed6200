// The day pillar is the day's own sexagenary name, the one `day` shows in the
// precise model, for days all over the years of the four pillars and on both
// sides of 0000-03-01 (where a calendar without the leap day of the year 0
// would put every earlier pillar a day behind); and on the clocks and 子
// rules that move the birth to the day before or after its wall date.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_model.h"
#include "four_pillars.h"
#include "model_calendar.h"

namespace velmaro::saju {
namespace {

class DayPillar : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseEphemeris(EphemerisDirectory()); }
    FourPillars pillars{PreciseCalendar()};
    const CalendarModel& model = PreciseModel();

    int NameOf(const dates::CivilDate& Day) const { return model.SexagenaryOf({Day.Year, Day.Month, Day.Day, 12, 0}).DayIndex; }

    int PillarAt(const dates::CivilDate& Day, int Hour, int Minute, ClockKind Clock, ZiRule Zi, double Longitude) {
        Birth b;
        b.Year = Day.Year, b.Month = Day.Month, b.Day = Day.Day;
        b.Hour = static_cast<int16_t>(Hour), b.Minute = static_cast<int16_t>(Minute);
        b.Clock = Clock, b.Zi = Zi, b.Where.Longitude = Longitude;
        return pillars.Compute(b).Day().Index();
    }

    std::vector<dates::CivilDate> Days() const {
        std::vector<dates::CivilDate> days;
        for (const dates::CivilDate first : {dates::CivilDate{-2998, 1, 1}, dates::CivilDate{-1000, 2, 20},
                                             dates::CivilDate{-1, 5, 25}, dates::CivilDate{0, 2, 15},
                                             dates::CivilDate{1, 2, 20}, dates::CivilDate{1582, 10, 1},
                                             dates::CivilDate{2024, 2, 20}, dates::CivilDate{2998, 12, 1}}) {
            for (int i = 0; i < 31; ++i) days.push_back(model.AddDays(first, i));
        }
        std::mt19937 random(29);
        const dates::SerialDay from = model.SerialDayOf({-2998, 1, 1}), to = model.SerialDayOf({2998, 12, 30});
        std::uniform_int_distribution<int64_t> day(from.Count, to.Count);
        for (int i = 0; i < 300; ++i) days.push_back(model.DateOf(dates::SerialDay{day(random)}));
        return days;
    }
};

TEST_F(DayPillar, IsTheDaysNameOnEveryClock) {
    constexpr double Seoul = dates::Seoul.Longitude;
    for (const dates::CivilDate& d : Days()) {
        const int name = NameOf(d);
        // At noon on every clock, and at 23:10 under the split and midnight rules.
        for (const ClockKind clock : {ClockKind::Wall, ClockKind::Mean, ClockKind::Apparent}) {
            ASSERT_EQ(PillarAt(d, 12, 0, clock, ZiRule::Split, Seoul), name) << d.Year << "-" << d.Month << "-" << d.Day;
        }
        ASSERT_EQ(PillarAt(d, 23, 10, ClockKind::Wall, ZiRule::Midnight, Seoul), name) << d.Year << "-" << d.Day;
        // The 子 rule that changes the day at 23:00 gives the next day's.
        ASSERT_EQ(PillarAt(d, 23, 10, ClockKind::Wall, ZiRule::Jasi, Seoul), NameOf(model.AddDays(d, 1)))
            << d.Year << "-" << d.Month << "-" << d.Day;
    }
}

// Local mean time far west of the zone's meridian: 00:10 on Seoul's clock is
// the evening before at 90° E; far east, 23:50 is the next morning at 180°.
TEST_F(DayPillar, FollowsTheDateOfTheLocalClock) {
    for (const dates::CivilDate& d : Days()) {
        if (d == dates::CivilDate{-2998, 1, 1} || d == dates::CivilDate{2998, 12, 31}) continue;
        ASSERT_EQ(PillarAt(d, 0, 10, ClockKind::Mean, ZiRule::Midnight, 90.0), NameOf(model.AddDays(d, -1)))
            << d.Year << "-" << d.Month << "-" << d.Day;
        ASSERT_EQ(PillarAt(d, 23, 50, ClockKind::Mean, ZiRule::Midnight, 180.0), NameOf(model.AddDays(d, 1)))
            << d.Year << "-" << d.Month << "-" << d.Day;
    }
}

}  // namespace
}  // namespace velmaro::saju
