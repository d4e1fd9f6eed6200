#include <algorithm>

#include "day_steps.h"
#include "holiday_law.h"

namespace velmaro::holidays_internal {
namespace {

// Of the fixed holidays in Shared, all on one day, those that lose the day and
// earn a substitute for it, in the order of 제2조. Read word for word, 제3조
// gives every holiday that shares a weekday with another its own substitute;
// the official lists give one for two (2025-05-05, 어린이날 and 부처님 오신 날,
// has the single substitute 2025-05-06): the two lose one day between them.
std::vector<const RuleDay*> LosersOf(int32_t Year, const std::vector<const RuleDay*>& Shared) {
    std::vector<const RuleDay*> Earning;
    for (const RuleDay* Day : Shared) {
        if (Year >= Day->Rule->SubstitutesFrom) Earning.push_back(Day);
    }
    std::stable_sort(Earning.begin(), Earning.end(),
                     [](const RuleDay* A, const RuleDay* B) { return A->Rule->Rank < B->Rule->Rank; });

    const int16_t Weekday = WeekdayOfDate(Shared.front()->Day);
    if (Weekday == Sunday) return Earning;
    if (Weekday == Saturday) {
        std::erase_if(Earning, [](const RuleDay* Day) { return !Day->Rule->LosesSaturday; });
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
            Substitutes.push_back({Candidate, std::string("대체공휴일(") + Lost->Rule->Family + ")"});
        }
        Begin = End;
    }
    std::stable_sort(Substitutes.begin(), Substitutes.end(),
                     [](const SubstituteDay& A, const SubstituteDay& B) { return Precedes(A.Day, B.Day); });
    return Substitutes;
}

}  // namespace velmaro::holidays_internal
