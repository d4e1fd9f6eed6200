// The four pillars' chart as one value: a computed chart with the birth it
// came from and everything a 만세력 shows around the eight characters (the
// elements and polarities, the ten gods, hidden stems and twelve stages of
// each pillar, the element counts, the void branches, the luck pillars, the
// year pillars asked for and the warnings' words). The dialog, the text
// chart and the JSON all render this value; none of them works a relation
// out for itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "four_pillars.h"

namespace velmaro::saju {

struct StemFacts {
    int8_t Stem = 0;
    Element Of = Element::Wood;
    bool Yang = true;
    std::optional<TenGod> God;  // none for the day stem itself (日干)
};

struct HiddenStemFacts {
    int8_t Stem = 0;
    TenGod God = TenGod::Companion;
};

struct BranchFacts {
    int8_t Branch = 0;
    Element Of = Element::Wood;  // of its principal hidden stem
    bool Yang = true;            // of its principal hidden stem
    TenGod God = TenGod::Companion;  // of its principal hidden stem
    // 여기, 중기 (when the branch has one), 정기.
    std::array<HiddenStemFacts, 3> Hidden{};
    int8_t HiddenCount = 0;
    int8_t Stage = 0;  // the day stem's twelve stage at this branch, 0-11
};

struct PillarFacts {
    Pillar Of;
    StemFacts Stem;
    BranchFacts Branch;
};

// A year pillar (세운) with its ten gods to the day stem: of the stem and
// of the branch's principal hidden stem.
struct YearFacts {
    int32_t Year = 0;
    Pillar Of;
    TenGod StemGod = TenGod::Companion;
    TenGod BranchGod = TenGod::Companion;
};

struct ChartFacts {
    Chart Of;          // the chart as computed
    Birth Born;        // the birth it was computed from (a lunar date as given;
                       // its place named as the reader named it: 서울, "경도 127.5")
    // Year, month, day, hour (the order of Chart::Pillars).
    std::array<PillarFacts, 4> Pillars{};
    std::array<int, 5> Elements{};  // counts among the eight characters, wood first
    std::array<int8_t, 2> Void{};   // the day pillar's void branches (공망)
    std::vector<YearFacts> Years;   // the year pillars asked for, in order
    std::vector<std::string> Warnings;  // one line each

    const PillarFacts& Year() const { return Pillars[0]; }
    const PillarFacts& Month() const { return Pillars[1]; }
    const PillarFacts& Day() const { return Pillars[2]; }
    const PillarFacts& Hour() const { return Pillars[3]; }
};

// The facts of one pillar against a day stem (0-9; IsDay: this is the day
// pillar, whose stem has no ten god).
const PillarFacts& PillarFactsOf(Pillar P, int DayStem, bool IsDay);

// The year pillar of Year against a day stem.
YearFacts YearFactsOf(int32_t Year, int DayStem);

// The facts of a chart computed from Born, with the year pillars of
// FromYear to ToYear (none when FromYear > ToYear).
ChartFacts FactsOf(const Chart& C, const Birth& Born, int32_t FromYear = 1, int32_t ToYear = 0);
// The same worked out again in F for the chart and birth it holds (F.Of,
// F.Born): a run of many charts fills one value, its lists keeping their room.
void FillFacts(ChartFacts& F, int32_t FromYear = 1, int32_t ToYear = 0);

// Korean words of the luck pillars, as a 만세력 prints them.
std::string_view LuckDirectionHangul(const LuckPillars& L);  // 순행, 역행
// The luck pillars' exact start: "8년 1개월 8일".
std::string LuckStartHangul(const LuckPillars& L);

}  // namespace velmaro::saju
