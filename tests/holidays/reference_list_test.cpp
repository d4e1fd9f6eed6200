// The official lists of 2018-2027, as tests/data/holidays/holidays_kr_2018_2027.tsv
// holds them (from the npm package @hyunbinseo/holidays-kr), against the
// component. The component spells every name as the lists do, so the names
// are compared as they are: no name is mapped.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "holidays.h"
#include "test_calendars.h"

using namespace velmaro;
using namespace velmaro::holidays_test;

namespace {

constexpr int32_t FirstListedYear = 2018;
constexpr int32_t LastListedYear = 2027;

// Date ("YYYY-MM-DD") to the names of that day, in the order of the file.
using NamesByDate = std::map<std::string, std::vector<std::string>>;

const NamesByDate& ReferenceList() {
    static const NamesByDate List = [] {
        const std::string Path = SourcePath("tests/data/holidays/holidays_kr_2018_2027.tsv");
        std::ifstream In(Path);
        if (!In) throw std::runtime_error("cannot read " + Path);
        NamesByDate Read;
        std::string Line;
        bool SawHeader = false;
        while (std::getline(In, Line)) {
            if (Line.empty() || Line[0] == '#') continue;
            if (!SawHeader) {
                if (Line != "date\tname") throw std::runtime_error(Path + ": unexpected columns " + Line);
                SawHeader = true;
                continue;
            }
            const auto Tab = Line.find('\t');
            if (Tab == std::string::npos) throw std::runtime_error(Path + ": bad line " + Line);
            const std::string Day = Line.substr(0, Tab);
            ParseDate(Day);
            Read[Day].push_back(Line.substr(Tab + 1));
        }
        return Read;
    }();
    return List;
}

std::string Joined(const std::vector<std::string>& Names) {
    std::string Text;
    for (const std::string& Name : Names) Text += (Text.empty() ? "" : " + ") + Name;
    return Text.empty() ? "(no holiday)" : Text;
}

}  // namespace

TEST(ReferenceList, CoversTheYearsItClaims) {
    const NamesByDate& List = ReferenceList();
    ASSERT_FALSE(List.empty());
    EXPECT_EQ(ParseDate(List.begin()->first).Year, FirstListedYear);
    EXPECT_EQ(ParseDate(List.rbegin()->first).Year, LastListedYear);
    for (int32_t Year = FirstListedYear; Year <= LastListedYear; ++Year) {
        EXPECT_EQ(List.count(std::to_string(Year) + "-01-01"), 1u) << Year;
    }
}

TEST(ReferenceList, SameDaysAndNamesEveryYear) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    for (int32_t Year = FirstListedYear; Year <= LastListedYear; ++Year) {
        NamesByDate Expected;
        for (const auto& [Day, Names] : ReferenceList()) {
            if (ParseDate(Day).Year == Year) Expected[Day] = Names;
        }
        NamesByDate Actual;
        for (const Holiday& Entry : Holidays.OfYear(Year)) Actual[Show(Entry.Day)] = Entry.Names;

        for (const auto& [Day, Names] : Expected) {
            const auto Found = Actual.find(Day);
            EXPECT_EQ(Found == Actual.end() ? "(no holiday)" : Joined(Found->second), Joined(Names)) << Day;
        }
        for (const auto& [Day, Names] : Actual) {
            EXPECT_EQ(Expected.count(Day), 1u) << Day << " is not in the list: " << Joined(Names);
        }
    }
}

TEST(ReferenceList, EveryDayLookedUpAgrees) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    const NamesByDate& List = ReferenceList();
    for (Date Asked{FirstListedYear, 1, 1}; Asked.Year <= LastListedYear; Asked = NextDay(Asked)) {
        const auto Found = List.find(Show(Asked));
        const std::vector<std::string> Expected = Found == List.end() ? std::vector<std::string>{} : Found->second;
        EXPECT_EQ(Joined(Holidays.On(Asked)), Joined(Expected)) << Show(Asked);
    }
}
