// The four pillars against the independent tables of tests/data/saju
// (tools/saju/generate.mjs): manseryeok and lunar-javascript, each with its
// conventions; where they differ from Velmaro's, the difference is one of the
// kinds explained here, and nothing else.
//
// lunar-javascript (Chinese): its terms are computed for Beijing time, so a
// Korean wall time fed to it as is puts every term up to an hour off; fed the
// real instant in Beijing time it agrees with the precise model's terms. It
// compares to the second, Velmaro (like the official Korean tables, which
// print terms to the minute) puts a term in force from its nearest minute:
// only births in the term's own minute may differ.
//
// manseryeok (Korean): the year at 입춘 and months at the 절 as Velmaro, terms
// to the minute; its civil time is a hand-written table, not the IANA
// database: UTC+9 before 1908-04-01 where Seoul kept local mean time
// (+8:27:52), and a wall time skipped when summer time began read with the
// summer offset; its "wall" clock is mean time at 135°, the wall clock only
// while Korea kept UTC+9. Velmaro takes the clock history from the database,
// as Korea's clocks really ran; everything else agrees.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_model.h"
#include "four_pillars.h"
#include "model_calendar.h"

namespace velmaro::saju {
namespace {

std::vector<std::map<std::string, std::string>> ReadTable(const std::string& Name) {
    std::ifstream in(std::string(VELMARO_SAJU_DATA) + "/" + Name);
    EXPECT_TRUE(in) << Name;
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream s(line);
        std::string f;
        while (std::getline(s, f, '\t')) fields.push_back(f);
        if (header.empty()) {
            header = fields;
            continue;
        }
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

Birth BirthOf(const std::map<std::string, std::string>& Row) {
    Birth b;
    const std::string& d = Row.at("date");
    const std::string& t = Row.at("time");
    b.Year = std::stoi(d.substr(0, 4));
    b.Month = static_cast<int16_t>(std::stoi(d.substr(5, 2)));
    b.Day = static_cast<int16_t>(std::stoi(d.substr(8, 2)));
    b.Hour = static_cast<int16_t>(std::stoi(t.substr(0, 2)));
    b.Minute = static_cast<int16_t>(std::stoi(t.substr(3, 2)));
    b.Of = Row.at("sex") == "m" ? Sex::Male : Sex::Female;
    if (Row.count("lunar")) {
        b.Lunar = Row.at("lunar") == "1";
        b.Leap = Row.at("leap") == "1";
    }
    b.Where.Longitude = 126.978;
    return b;
}

std::string Four(const Chart& C) {
    return PillarHanja(C.Year()) + " " + PillarHanja(C.Month()) + " " + PillarHanja(C.Day()) + " " +
           PillarHanja(C.Hour());
}

class Reference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseEphemeris(EphemerisDirectory()); }
    FourPillars pillars{PreciseCalendar()};
};

// lunar-javascript: the year and month at the real instant (its terms in
// Beijing time, fed Beijing time), the day and hour on the wall clock.
TEST_F(Reference, LunarJavascriptYearMonthAtTheInstantDayHourOnTheWallClock) {
    int rows = 0, instantDiff = 0, termDiff = 0;
    for (const auto& row : ReadTable("lunar_javascript.tsv")) {
        Birth b = BirthOf(row);
        b.Clock = ClockKind::Wall;
        const Chart c = pillars.Compute(b);
        ++rows;
        // The instant: Node's ICU copy of the IANA database against the date library on tzdata.
        if (IsoUtc(c.Instant) != row.at("instant_utc")) ++instantDiff;
        EXPECT_EQ(IsoUtc(c.Instant), row.at("instant_utc")) << row.at("date") << " " << row.at("time");
        // Its terms to the second, Velmaro's from their nearest minute: only
        // a birth in the term's minute may differ.
        const int64_t nearest = std::min(c.Instant - c.MonthOpening, c.NextOpening - c.Instant);
        if (PillarHanja(c.Year()) != row.at("year") || PillarHanja(c.Month()) != row.at("month")) {
            ++termDiff;
            EXPECT_LE(nearest, 60) << row.at("date") << " " << row.at("time") << ": " << Four(c) << " vs "
                                    << row.at("year") << " " << row.at("month");
        }
        EXPECT_EQ(PillarHanja(c.Day()), row.at("wall_day")) << row.at("date") << " " << row.at("time");
        EXPECT_EQ(PillarHanja(c.Hour()), row.at("wall_hour")) << row.at("date") << " " << row.at("time");
    }
    EXPECT_GT(rows, 900);
    RecordProperty("rows", rows);
    RecordProperty("term_minute_differences", termDiff);
    std::printf("lunar-javascript: %d rows, %d instants differ, %d year/month differ (within a minute of a term)\n", rows,
                instantDiff, termDiff);
}

// manseryeok: every pillar, the ten gods, the void branches and the luck
// pillars, on the mean, apparent and wall clocks and the three 子 rules.
TEST_F(Reference, ManseryeokAgreesButForItsCivilTimeTableAndTermMinutes) {
    int rows = 0, explained = 0;
    for (const auto& row : ReadTable("manseryeok.tsv")) {
        ++rows;
        const std::string where = row.at("group") + " " + row.at("date") + " " + row.at("time") +
                                  (row.at("lunar") == "1" ? " lunar" : "") + (row.at("leap") == "1" ? " leap" : "");
        Birth b = BirthOf(row);
        const Chart mean = pillars.Compute(b);
        b.Clock = ClockKind::Apparent;
        const Chart apparent = pillars.Compute(b);
        b.Clock = ClockKind::Wall;
        const Chart wall = pillars.Compute(b);
        b.Clock = ClockKind::Mean;
        b.Zi = ZiRule::Jasi;
        const Chart jasi = pillars.Compute(b);
        b.Zi = ZiRule::Midnight;
        const Chart midnight = pillars.Compute(b);

        // Its own civil-time table: UTC+9 before 1908-04-01 where the
        // database has Seoul's local mean time (+8:27:52), and its daylight-
        // saving changes at 00:00 on the days of change.
        // A wall time skipped when the clocks went forward it reads with the
        // offset after the change, Velmaro (as the issue asks) with the one before.
        bool skipped = false;
        for (const Warning& w : mean.WarningList()) skipped = skipped || w.Kind == WarningKind::SkippedTime;
        const bool ownCivilTime = mean.Date.Year * 10000 + mean.Date.Month * 100 + mean.Date.Day < 19080401 || skipped;
        // Its term minutes against ours: only a birth in a term's minute.
        const int64_t nearTerm = std::min(mean.Instant - mean.MonthOpening, mean.NextOpening - mean.Instant);
        const auto check = [&](const Chart& C, const std::string& Column) {
            if (Four(C) == row.at(Column)) return;
            // Its "wall" column is mean time at 135° (UTC+9): the wall clock
            // only while the offset is +9.
            const bool notWall = Column == "wall_split" && C.Clock.ZoneOffset != 9 * 3600;
            if (ownCivilTime || nearTerm <= 60 || notWall) {
                ++explained;
                return;
            }
            ADD_FAILURE() << where << " " << Column << ": " << Four(C) << " vs " << row.at(Column);
        };
        check(mean, "mean_split");
        check(wall, "wall_split");
        check(jasi, "mean_jasi");
        check(midnight, "mean_midnight");
        // Its equation of time may differ from ours by some seconds: only
        // an apparent time that close to an hour change may differ.
        if (Four(apparent) != row.at("apparent_split")) {
            const int64_t t = ((apparent.Clock.At - 3600) % 7200 + 7200) % 7200;
            if (ownCivilTime || nearTerm <= 60 || t <= 30 || t >= 7200 - 30) ++explained;
            else ADD_FAILURE() << where << " apparent: " << Four(apparent) << " vs " << row.at("apparent_split");
        }
        if (ownCivilTime || nearTerm <= 60) continue;

        // Ten gods: year stem, year branch, month stem, month branch, day branch, hour stem, hour branch.
        const int day = mean.Day().Stem;
        const auto god = [&](int Stem) { return std::string(TenGodHangul(TenGodOf(day, Stem))); };
        const auto branchGod = [&](int Branch) { return god(HiddenStemsOf(Branch).Principal); };
        const std::string gods = god(mean.Year().Stem) + " " + branchGod(mean.Year().Branch) + " " +
                                 god(mean.Month().Stem) + " " + branchGod(mean.Month().Branch) + " " +
                                 branchGod(mean.Day().Branch) + " " + god(mean.Hour().Stem) + " " +
                                 branchGod(mean.Hour().Branch);
        EXPECT_EQ(gods, row.at("ten_gods")) << where;
        const auto v = VoidBranches(mean.Day());
        EXPECT_EQ(std::string(BranchHanja(v[0])) + std::string(BranchHanja(v[1])), row.at("void")) << where;
        EXPECT_EQ(mean.Luck.Forward ? "1" : "0", row.at("luck_forward")) << where;
        std::string luck;
        for (const Pillar& p : mean.Luck.Pillars) luck += (luck.empty() ? "" : " ") + PillarHanja(p);
        EXPECT_EQ(luck, row.at("luck_pillars")) << where;
        // The start: its term minutes move it by up to a minute, a tenth of a
        // day of start; the age only where the days divided by 3 lie that
        // close to a half.
        const double years = static_cast<double>(mean.Luck.Seconds) / 259200.0;
        const double half = std::abs(years - std::floor(years) - 0.5);
        if (half > 0.001) {
            EXPECT_EQ(std::to_string(mean.Luck.StartAge), row.at("luck_age")) << where;
        }
        const std::string start = std::to_string(mean.Luck.StartYears) + "/" + std::to_string(mean.Luck.StartMonths) +
                                  "/" + std::to_string(mean.Luck.StartDays);
        if (start != row.at("luck_start")) {
            int y = 0, m = 0, d = 0;
            std::sscanf(row.at("luck_start").c_str(), "%d/%d/%d", &y, &m, &d);
            const int ours = mean.Luck.StartYears * 360 + mean.Luck.StartMonths * 30 + mean.Luck.StartDays;
            EXPECT_LE(std::abs(ours - (y * 360 + m * 30 + d)), 6) << where << " start " << start << " vs " << row.at("luck_start");
        }
    }
    EXPECT_GT(rows, 1000);
    std::printf("manseryeok: %d rows, %d pillar differences explained (own civil-time table, term minutes)\n", rows,
                explained);
}

}  // namespace
}  // namespace velmaro::saju
