#include "official_months.h"

#include <cmath>
#include <string>
#include <vector>

#include "civil_days.h"
#include "precise_calendar.h"

namespace velmaro::precise::detail {
namespace {

struct MonthStart {
    int64_t Day;
    int32_t Year;
    int16_t Number;
    bool Leap;
};

// The official months of a lunar year in order, and the day after its last.
int64_t AppendOfficialYear(int32_t year, int64_t firstDay, std::vector<MonthStart>& months) {
    const uint32_t word = OfficialYearWord(year);
    const int leapAfter = static_cast<int>(word >> 13) & 15;
    const int count = leapAfter == 0 ? 12 : 13;
    int64_t day = firstDay;
    int16_t number = 1;
    for (int i = 0; i < count; ++i) {
        const bool leap = leapAfter != 0 && i == leapAfter;
        months.push_back({day, year, leap ? static_cast<int16_t>(leapAfter) : number, leap});
        if (!leap) ++number;
        day += 29 + ((word >> i) & 1);
    }
    return day;
}

// Every official month, built once: 6295 small entries.
const std::vector<MonthStart>& OfficialMonths() {
    static const std::vector<MonthStart> months = [] {
        std::vector<MonthStart> all;
        all.reserve(static_cast<size_t>(OfficialMonthCount) + 1);
        int64_t day = OfficialFirstDay;
        for (int32_t year = FirstOfficialYear; year <= LastOfficialYear; ++year) {
            day = AppendOfficialYear(year, day, all);
        }
        all.push_back({day, LastOfficialYear + 1, 1, false});  // the end, where the computed months go on
        return all;
    }();
    return months;
}

// The first day of the official month 11 (not leap) of a lunar year.
int64_t OfficialMonth11(int32_t year) {
    for (const MonthStart& m : OfficialMonths()) {
        if (m.Year == year && m.Number == 11 && !m.Leap) return m.Day;
    }
    throw std::logic_error("no official month 11 in " + std::to_string(year));
}

std::string DateText(int64_t day) {
    const Ymd d = CivilFromDays(day);
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

}  // namespace

Span WithOfficialMonths(Span computed, const std::function<double(int64_t)>& NewMoonUt) {
    const int32_t y = computed.SolsticeYear;
    if (y + 1 < FirstOfficialYear || y > LastOfficialYear) return computed;

    const bool officialStart = y >= FirstOfficialYear;
    const bool officialEnd = y + 1 <= LastOfficialYear;
    const int64_t start = officialStart ? OfficialMonth11(y) : computed.StartDay.front();
    const int64_t end = officialEnd ? OfficialMonth11(y + 1) : computed.EndDay();

    std::vector<MonthStart> months;
    bool meetsStart = !(start < OfficialFirstDay);
    bool meetsEnd = !(end > OfficialEndDay);
    for (int j = 0; j < computed.Months(); ++j) {
        const int64_t day = computed.StartDay[j];
        if (day >= start && day < OfficialFirstDay) months.push_back({day, computed.Year[j], computed.Number[j], computed.Leap[j] != 0});
        meetsStart = meetsStart || day == OfficialFirstDay || computed.StartDay[j + 1] == OfficialFirstDay;
    }
    for (const MonthStart& m : OfficialMonths()) {
        if (m.Day >= start && m.Day < end && m.Day < OfficialEndDay) months.push_back(m);
    }
    for (int j = 0; j < computed.Months(); ++j) {
        const int64_t day = computed.StartDay[j];
        if (day >= OfficialEndDay && day < end) months.push_back({day, computed.Year[j], computed.Number[j], computed.Leap[j] != 0});
        meetsEnd = meetsEnd || day == OfficialEndDay;
    }
    if (!meetsStart || !meetsEnd) {
        throw EphemerisError("the computed lunar months do not meet the official months of " +
                             std::to_string(FirstOfficialYear) + "-" + std::to_string(LastOfficialYear) + " on " +
                             DateText(!meetsStart ? OfficialFirstDay : OfficialEndDay));
    }

    // Each official month stands for one lunation, the one whose new moon is
    // nearest its first day: lunations are counted on from the computed
    // span's first by whole mean months.
    constexpr double MeanLunation = 29.530588853;
    Span span;
    span.SolsticeYear = y;
    span.FirstLunation =
        computed.FirstLunation +
        static_cast<int64_t>(std::lround(static_cast<double>(months.front().Day - computed.StartDay.front()) / MeanLunation));
    for (size_t j = 0; j < months.size(); ++j) {
        span.StartDay.push_back(months[j].Day);
        span.Number.push_back(months[j].Number);
        span.Leap.push_back(months[j].Leap ? 1 : 0);
        span.Year.push_back(months[j].Year);
    }
    span.StartDay.push_back(end);
    if (NewMoonUt) {
        for (size_t j = 0; j <= months.size(); ++j)
            span.NewMoonUt.push_back(NewMoonUt(span.FirstLunation + static_cast<int64_t>(j)));
    }
    return span;
}

}  // namespace velmaro::precise::detail
