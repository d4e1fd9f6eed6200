// The commemoration days (법정 기념일) as day marks: the table of the
// regulation on commemoration days, 「각종 기념일 등에 관한 규정」 (Presidential
// Decree No. 6615 of 30 March 1973 and its amendments, 별표), as it stands in
// 2025: days of a fixed date and days of an n-th weekday of a month. The
// table holds the list in force from 2025; the lists of earlier years (the
// amendments since 1973, each adding, renaming or dropping days) are not yet
// rules here, so the layer covers the years from 2025 on. Days made national
// days or public holidays by their own laws (3ㆍ1절, 현충일, ...) are those
// layers'; 4ㆍ3 희생자 추념일 is the special act's, listed in the table.
#include <algorithm>

#include "almanac_days.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "anniversary";
constexpr int32_t FirstTableYear = 2025;

struct Anniversary {
    const char* Name;
    int16_t Month;
    int16_t Day;       // the date; 0 for an n-th weekday
    int16_t Nth = 0;   // 1-4, or -1 for the month's last
    int16_t Weekday = 0;  // 0 Sunday .. 6 Saturday
    int32_t FirstYear = FirstTableYear;  // a day added later: its first year
};

constexpr Anniversary Anniversaries[] = {
    {"2ㆍ28민주운동 기념일", 2, 28},
    {"납세자의 날", 3, 3},
    {"3ㆍ8민주의거 기념일", 3, 8},
    {"3ㆍ15의거 기념일", 3, 15},
    {"상공의 날", 3, 0, 3, 3},
    {"물의 날", 3, 22},
    {"기상의 날", 3, 23},
    {"서해수호의 날", 3, 0, 4, 5},
    {"4ㆍ3희생자 추념일", 4, 3},
    {"향토예비군의 날", 4, 0, 1, 5},
    {"식목일", 4, 5},
    {"보건의 날", 4, 7},
    {"대한민국임시정부 수립 기념일", 4, 11},
    {"4ㆍ19혁명 기념일", 4, 19},
    {"장애인의 날", 4, 20},
    {"과학의 날", 4, 21},
    {"정보통신의 날", 4, 22},
    {"법의 날", 4, 25},
    {"충무공 이순신 탄신일", 4, 28},
    {"어버이날", 5, 8},
    {"유권자의 날", 5, 10},
    {"동학농민혁명 기념일", 5, 11},
    {"입양의 날", 5, 11},
    {"스승의 날", 5, 15},
    {"5ㆍ18민주화운동 기념일", 5, 18},
    {"발명의 날", 5, 19},
    {"성년의 날", 5, 0, 3, 1},
    {"세계인의 날", 5, 20},
    {"부부의 날", 5, 21},
    {"방재의 날", 5, 25},
    {"바다의 날", 5, 31},
    {"의병의 날", 6, 1},
    {"환경의 날", 6, 5},
    {"구강보건의 날", 6, 9},
    {"6ㆍ10민주항쟁 기념일", 6, 10},
    {"전자정부의 날", 6, 24},
    {"6ㆍ25전쟁일", 6, 25},
    {"마약퇴치의 날", 6, 26},
    {"철도의 날", 6, 28},
    {"인구의 날", 7, 11},
    {"정보보호의 날", 7, 0, 2, 3},
    {"북한이탈주민의 날", 7, 14},
    {"유엔군 참전의 날", 7, 27},
    {"섬의 날", 8, 8},
    {"일본군위안부 피해자 기림의 날", 8, 14},
    {"통계의 날", 9, 1},
    {"사회복지의 날", 9, 7},
    {"푸른 하늘의 날", 9, 7},
    {"해양경찰의 날", 9, 10},
    {"자살예방의 날", 9, 10},
    {"청년의 날", 9, 0, 3, 6},
    {"치매극복의 날", 9, 21},
    {"국군의 날", 10, 1},
    {"노인의 날", 10, 2},
    {"세계 한인의 날", 10, 5},
    {"재향군인의 날", 10, 8},
    {"임산부의 날", 10, 10},
    {"정신건강의 날", 10, 10},
    {"스포츠의 날", 10, 15},
    {"부마민주항쟁 기념일", 10, 16},
    {"문화의 날", 10, 0, 3, 6},
    {"경찰의 날", 10, 21},
    {"국제연합일", 10, 24},
    {"교정의 날", 10, 28},
    {"지방자치 및 균형발전의 날", 10, 29},
    {"금융의 날", 10, 0, -1, 2},
    {"학생독립운동 기념일", 11, 3},
    {"소상공인의 날", 11, 5},
    {"소방의 날", 11, 9},
    {"농업인의 날", 11, 11},
    {"순국선열의 날", 11, 17},
    {"소비자의 날", 12, 3},
    {"무역의 날", 12, 5},
    {"원자력 안전 및 진흥의 날", 12, 27},
};

// The date of an anniversary in a year.
dates::CivilDate DateIn(int32_t Year, const Anniversary& Day) {
    if (Day.Day > 0) return {Year, Day.Month, Day.Day};
    const int16_t Last = static_cast<int16_t>(dates::DaysInMonth(Year, Day.Month, OfficialDays));
    const dates::CivilDate From{Year, Day.Month, Day.Nth < 0 ? static_cast<int16_t>(Last - 6) : int16_t{1}};
    const int Wait = (Day.Weekday - dates::WeekdayOf(dates::SerialDayOf(From, OfficialDays)) + 7) % 7;
    return dates::AddDays(From, Wait + 7 * (Day.Nth < 0 ? 0 : Day.Nth - 1), OfficialDays);
}

bool CoversTableYears(const dates::CivilDate& First, const dates::CivilDate& Last) {
    return Last.Year >= FirstTableYear && CoversOfficialYears(First, Last);
}

std::vector<DatedMark> AnniversariesOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    if (Year < FirstTableYear) return Marks;
    for (const Anniversary& Day : Anniversaries) {
        if (Year >= Day.FirstYear) Marks.push_back({DateIn(Year, Day), {Kind, Kind, Day.Name, std::nullopt, false}});
    }
    SortByDay(Marks);
    return Marks;
}

}  // namespace

const MarkKind& AnniversaryMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "기념일", true, &CoversTableYears, &YearlyMarksBetween<&AnniversariesOfYear>,
                                MarkPlace::TermLine, MarkDefault::OnRequest};
    return Kind_;
}

}  // namespace velmaro
