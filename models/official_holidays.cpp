#include "official_holidays.h"

#include "calendar_model.h"

namespace velmaro {
namespace {

// The official calendar's months, from the precise model.
class PreciseLunarCalendar final : public OfficialLunarCalendar {
public:
    Date FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const override {
        const CalendarModel& Official = ReadyModel(ModelKind::Precise);
        const std::vector<LunarMonthSpan> Months = Official.LunarMonths(LunarYear, Month, false);
        if (Months.empty()) {
            throw Failure(FailureKind::Data, "the official calendar has no month " + std::to_string(Month) + " in lunar year " +
                                 std::to_string(LunarYear));
        }
        const dates::CivilDate& First = Months.front().FirstDay;
        return {First.Year, First.Month, First.Day};
    }
};

}  // namespace

const KoreanHolidays& OfficialHolidays() {
    static const PreciseLunarCalendar Calendar;
    static const KoreanHolidays Holidays(Calendar);
    return Holidays;
}

std::vector<PublicHoliday> HolidaysOfYear(int32_t Year) {
    std::vector<PublicHoliday> Found;
    for (const Holiday& Day : OfficialHolidays().OfYear(Year)) {
        Found.push_back({{Day.Day.Year, Day.Day.Month, Day.Day.Day}, Day.Names});
    }
    return Found;
}

std::vector<std::string> HolidayNames(const dates::CivilDate& Day) {
    if (!IsHolidayYear(Day.Year)) return {};
    return OfficialHolidays().On({Day.Year, Day.Month, Day.Day});
}

}  // namespace velmaro
