#include <algorithm>
#include <iterator>
#include <string_view>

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

// Twice before 제3조 a holiday that fell on a Sunday made the day after it a
// holiday as well. The amendment of 27 March 1959 said so of every holiday
// ("일요일과 일요일 이외의 공휴일이 중복되는 때에는 그 익일도 공휴일로 한다");
// the amendment of December 1960 struck it out, and the lists of 1960 still
// give 1960-12-26, after 기독탄신일 on a Sunday. The amendment of February
// 1989 brought it back for the holidays of a single day, the days of 1월 1일,
// 설날 and 추석 excepted ("공휴일이 연휴일 때는 제외", the Cabinet's decision
// of January 1989), and the amendment of 5 November 1990 dropped it again.
// The day after is a holiday whatever it is: it needs no search, and where
// it is a holiday of its own already it adds nothing.
struct NextDayRule {
    Date First;  // the first and the last holiday the rule covers
    Date Last;
    bool SparesRuns;  // holidays of several days earn nothing
};
constexpr NextDayRule NextDayRules[] = {
    {{1959, 3, 27}, {1960, 12, 25}, false},
    {{1989, 2, 1}, {1990, 11, 4}, true},
};

bool IsPartOfARun(const RuleDay& Day, const std::vector<RuleDay>& Days) {
    return std::count_if(Days.begin(), Days.end(), [&Day](const RuleDay& Other) {
               return std::string_view(Other.Rule->Family) == Day.Rule->Family;
           }) > 1;
}

std::vector<SubstituteDay> NextDaysOf(const std::vector<RuleDay>& Days) {
    std::vector<SubstituteDay> Substitutes;
    for (auto Day = Days.begin(); Day != Days.end(); ++Day) {
        if (WeekdayOfDate(Day->Day) != Sunday) continue;
        if (Day != Days.begin() && std::prev(Day)->Day == Day->Day) continue;  // one for a day
        const auto Covering =
            std::find_if(std::begin(NextDayRules), std::end(NextDayRules), [&Day](const NextDayRule& Rule) {
                return !Precedes(Day->Day, Rule.First) && !Precedes(Rule.Last, Day->Day);
            });
        if (Covering == std::end(NextDayRules) || (Covering->SparesRuns && IsPartOfARun(*Day, Days))) continue;
        const Date Next = AddDays(Day->Day, 1);
        const bool Taken =
            std::any_of(Days.begin(), Days.end(), [&Next](const RuleDay& Other) { return Other.Day == Next; });
        if (!Taken) Substitutes.push_back({Next, std::string("대체공휴일(") + Day->Rule->Family + ")"});
    }
    return Substitutes;
}

}  // namespace

std::vector<SubstituteDay> SubstituteDaysOf(int32_t Year, const std::vector<RuleDay>& Days,
                                            const std::vector<Date>& OneOffDates) {
    std::vector<Date> Taken = OneOffDates;
    for (const RuleDay& Day : Days) Taken.push_back(Day.Day);
    const auto IsTaken = [&Taken](const Date& Day) {
        return std::find(Taken.begin(), Taken.end(), Day) != Taken.end();
    };

    std::vector<SubstituteDay> Substitutes = NextDaysOf(Days);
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
