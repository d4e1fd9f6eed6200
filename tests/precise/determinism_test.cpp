// Results do not depend on the order or history of queries, nor on threads:
// every value is computed from its canonical start and caches only remember.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "precise_calendar.h"

namespace velmaro::precise {
namespace {

struct Answer {
    LunarDate Lunar;
    LunarMonth Month;
    Lunation Phases;
    SolarMonth Solar;
    std::vector<Eclipse> Eclipses;
    bool operator==(const Answer&) const = default;
};

Answer Ask(const CivilDate& d) {
    return {SolarToLunar(d), LunarMonthOf(d), LunationOfDate(d), SolarMonthAt({d.Year, d.Month, d.Day, 12, 0}),
            EclipsesBetween(d, d)};
}

// Dates spread over the whole range, with runs of consecutive days, the
// edges of the range and the changes between the ephemeris files and the
// Moshier theory (1800 and 2400).
std::vector<CivilDate> Dates() {
    std::vector<CivilDate> dates;
    std::mt19937 random(20240208);
    for (int i = 0; i < 60; ++i) {
        const int32_t year = std::uniform_int_distribution<int32_t>(FirstYear, LastYear)(random);
        const int16_t month = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 12)(random));
        const int16_t day = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 28)(random));
        dates.push_back({year, month, day});
    }
    for (const CivilDate start : {CivilDate{1799, 12, 1}, CivilDate{2399, 12, 1}, CivilDate{2033, 12, 1}}) {
        for (int16_t d = 0; d < 45; ++d) {
            dates.push_back(d < 31 ? CivilDate{start.Year, 12, static_cast<int16_t>(1 + d)}
                                   : CivilDate{start.Year + 1, 1, static_cast<int16_t>(d - 30)});
        }
    }
    for (const CivilDate d : {CivilDate{FirstYear, 1, 1}, CivilDate{LastYear, 12, 31}, CivilDate{1912, 1, 1},
                              CivilDate{1911, 12, 31}, CivilDate{0, 3, 1}, CivilDate{-1, 12, 31}}) {
        dates.push_back(d);
    }
    return dates;
}

std::vector<Answer> AskAll(const std::vector<CivilDate>& dates, const std::vector<size_t>& order) {
    std::vector<Answer> answers(dates.size());
    for (const size_t i : order) answers[i] = Ask(dates[i]);
    return answers;
}

TEST(Determinism, OrderCacheAndThreadsDoNotChangeAnyBit) {
    const std::vector<CivilDate> dates = Dates();
    std::vector<size_t> forward(dates.size());
    for (size_t i = 0; i < forward.size(); ++i) forward[i] = i;
    std::vector<size_t> backward(forward.rbegin(), forward.rend());
    std::vector<size_t> shuffled = forward;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));

    ClearCacheForTesting();
    const std::vector<Answer> first = AskAll(dates, forward);
    ClearCacheForTesting();
    EXPECT_TRUE(AskAll(dates, backward) == first);
    EXPECT_TRUE(AskAll(dates, shuffled) == first);  // now from a warm cache
    ClearCacheForTesting();
    EXPECT_TRUE(AskAll(dates, shuffled) == first);

    // Four threads at once, each in its own order, starting cold.
    ClearCacheForTesting();
    std::vector<std::vector<Answer>> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            std::vector<size_t> order = forward;
            std::shuffle(order.begin(), order.end(), std::mt19937(100 + t));
            results[t] = AskAll(dates, order);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(results[t] == first) << "thread " << t;

    // Differences show which date, if any.
    for (size_t i = 0; i < dates.size(); ++i) {
        EXPECT_TRUE(Ask(dates[i]) == first[i]) << dates[i].Year << "-" << dates[i].Month << "-" << dates[i].Day;
    }
}

TEST(Determinism, ConsecutiveDaysAgreeWithTheirMonths) {
    // Walking day by day through three years, every lunar date is the day
    // after the one before or the first of the next month, and the lunation
    // changes exactly when the month does.
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    LunarDate previous = SolarToLunar({2032, 12, 31});
    Lunation previousLunation = LunationOfDate({2032, 12, 31});
    for (int32_t y = 2033; y <= 2035; ++y) {
        for (int16_t m = 1; m <= 12; ++m) {
            for (int16_t d = 1; d <= lengths[m - 1]; ++d) {
                const CivilDate date{y, m, d};
                const LunarDate now = SolarToLunar(date);
                const Lunation lunation = LunationOfDate(date);
                if (now.Day == 1) {
                    EXPECT_EQ(previous.Day, previous.BigMonth ? 30 : 29) << y << "-" << m << "-" << d;
                    EXPECT_EQ(lunation.New, previousLunation.Next);
                } else {
                    EXPECT_EQ(now.Day, previous.Day + 1);
                    EXPECT_EQ(now.Month, previous.Month);
                    EXPECT_EQ(now.Leap, previous.Leap);
                    EXPECT_EQ(now.BigMonth, previous.BigMonth);
                    EXPECT_EQ(lunation, previousLunation);
                }
                previous = now;
                previousLunation = lunation;
            }
        }
    }
}

}  // namespace
}  // namespace velmaro::precise
