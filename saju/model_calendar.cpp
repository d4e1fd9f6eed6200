#include "model_calendar.h"

#include <optional>
#include <string>
#include <vector>

// The model's failures (failure.h) pass on as they are: the pillars speak of
// them in the same terms.
namespace velmaro::saju {

int32_t ModelCalendar::FirstYear() const { return model_.FirstYear(); }
int32_t ModelCalendar::LastYear() const { return model_.LastYear(); }

std::array<UtcSeconds, 13> ModelCalendar::OpeningTerms(int32_t SolarYear) const {
    // 입춘 falls on February 3-5, 소한 on January 5-7.
    const std::optional<std::vector<SolarTermInstant>> terms =
        model_.SolarTermInstants({SolarYear, 1, 20}, {SolarYear + 1, 2, 20});
    if (!terms)
        throw Failure(FailureKind::Data,
                      std::string("the ") + model_.Name() + " model does not give the solar terms' real instants");
    std::array<UtcSeconds, 13> result{};
    size_t n = 0;
    bool started = false;
    for (const SolarTermInstant& term : *terms) {
        if (term.Term % 2 != 0) continue;
        if (term.Term == 0) started = true;
        if (!started || n == result.size()) continue;
        result[n++] = term.UtcSecond;
    }
    if (n != result.size())
        throw Failure(FailureKind::Data,
                      "the opening terms of solar year " + std::to_string(SolarYear) + " are incomplete");
    return result;
}

int ModelCalendar::SexagenaryDayIndex(const CivilDay& Day) const {
    // At noon: the classic engine's day name changes at 23:30.
    return static_cast<int>(model_.SexagenaryOf({Day.Year, Day.Month, Day.Day, 12, 0}).DayIndex);
}

std::optional<LunarMonthStart> ModelCalendar::LunarMonth(int32_t LunarYear, int16_t Month, bool Leap) const {
    const std::vector<LunarMonthSpan> months = model_.LunarMonths(LunarYear, Month, Leap);
    if (months.empty()) return std::nullopt;
    const LunarMonthSpan& m = months.front();
    return LunarMonthStart{m.FirstDay, m.Length};
}

const PillarCalendar& PreciseCalendar() {
    static const ModelCalendar calendar(PreciseModel());
    return calendar;
}

}  // namespace velmaro::saju
