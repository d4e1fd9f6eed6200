#include <algorithm>
#include <limits>

#include "day_steps.h"
#include "holiday_law.h"

namespace velmaro::holidays_internal {
namespace {

struct SubstituteRule {
    int32_t FromYear;     // the first year the kind earns substitutes
    bool CountsSaturday;  // a Saturday takes its day
};

constexpr int32_t Never = std::numeric_limits<int32_t>::max();

// 제3조 came in with the 2013 amendment, first applied in 2014: the days of 설날
// and 추석 earn a substitute when they fall on another holiday (a Sunday is
// one), 어린이날 also on a Saturday. The 2021 rewrite added the 국경일 that are
// holidays, the 2023 amendment 부처님 오신 날 and 기독탄신일, the 2026 one 노동절.
// A Saturday is no holiday under the regulation, so only the kinds named for
// it lose their day to one; 설날 and 추석 never do.
SubstituteRule RuleOf(HolidayKind Kind) {
    switch (Kind) {
        case HolidayKind::Seollal:
        case HolidayKind::Chuseok: return {2014, false};
        case HolidayKind::Children: return {2014, true};
        case HolidayKind::NationalDay: return {2021, true};
        case HolidayKind::Buddha:
        case HolidayKind::Christmas: return {2023, true};
        case HolidayKind::LabourDay: return {2026, true};
        case HolidayKind::NewYear:
        case HolidayKind::ArborDay:
        case HolidayKind::Memorial: return {Never, false};
    }
    return {Never, false};
}

// Of the fixed holidays in Shared, all on one day, those that lose the day and
// earn a substitute for it, in the order of 제2조. Read word for word, 제3조
// gives every holiday that shares a weekday with another its own substitute;
// the official lists give one for two (2025-05-05, 어린이날 and 부처님 오신 날,
// has the single substitute 2025-05-06): the two lose one day between them.
std::vector<const RuleDay*> LosersOf(int32_t Year, const std::vector<const RuleDay*>& Shared) {
    std::vector<const RuleDay*> Earning;
    for (const RuleDay* Day : Shared) {
        if (Year >= RuleOf(Day->Kind).FromYear) Earning.push_back(Day);
    }
    std::stable_sort(Earning.begin(), Earning.end(),
                     [](const RuleDay* A, const RuleDay* B) { return A->Kind < B->Kind; });

    const int16_t Weekday = WeekdayOfDate(Shared.front()->Day);
    if (Weekday == Sunday) return Earning;
    if (Weekday == Saturday) {
        std::erase_if(Earning, [](const RuleDay* Day) { return !RuleOf(Day->Kind).CountsSaturday; });
        return Earning;
    }
    Earning.resize(std::min(Earning.size(), Shared.size() - 1));
    return Earning;
}

}  // namespace

std::vector<SubstituteDay> SubstituteDaysOf(int32_t Year, const std::vector<RuleDay>& Days,
                                            const std::vector<Date>& OneOffDates) {
    std::vector<Date> Taken = OneOffDates;
    for (const RuleDay& Day : Days) Taken.push_back(Day.Day);
    const auto IsTaken = [&Taken](const Date& Day) {
        return std::find(Taken.begin(), Taken.end(), Day) != Taken.end();
    };

    std::vector<SubstituteDay> Substitutes;
    for (auto Begin = Days.begin(); Begin != Days.end();) {
        std::vector<const RuleDay*> Shared;
        auto End = Begin;
        for (; End != Days.end() && End->Day == Begin->Day; ++End) Shared.push_back(&*End);

        for (const RuleDay* Lost : LosersOf(Year, Shared)) {
            // For a day of 설날 or 추석 the regulation starts the search after
            // the last of the three days; they are all taken, so starting at
            // the lost day comes to the same. From 2021 a substitute falling on
            // a Saturday moves on (제3조③). The 2013 text asked only for the
            // first day that is no holiday, which could have been a Saturday,
            // but no substitute of 2014-2020 came to one, so a single search
            // serves every year.
            Date Candidate = AddDays(Lost->Day, 1);
            while (IsTaken(Candidate) || IsWeekend(Candidate)) Candidate = AddDays(Candidate, 1);
            Taken.push_back(Candidate);
            Substitutes.push_back({Candidate, std::string("대체공휴일(") + Lost->Family + ")"});
        }
        Begin = End;
    }
    std::stable_sort(Substitutes.begin(), Substitutes.end(),
                     [](const SubstituteDay& A, const SubstituteDay& B) { return Precedes(A.Day, B.Day); });
    return Substitutes;
}

}  // namespace velmaro::holidays_internal
