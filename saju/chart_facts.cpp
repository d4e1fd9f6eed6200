#include "chart_facts.h"

namespace velmaro::saju {

namespace {

PillarFacts Worked(Pillar P, int DayStem, bool IsDay) {
    PillarFacts f;
    f.Of = P;
    f.Stem.Stem = P.Stem;
    f.Stem.Of = StemElement(P.Stem);
    f.Stem.Yang = StemIsYang(P.Stem);
    if (!IsDay) f.Stem.God = TenGodOf(DayStem, P.Stem);
    const HiddenStems hidden = HiddenStemsOf(P.Branch);
    BranchFacts& b = f.Branch;
    b.Branch = P.Branch;
    b.Of = BranchElement(P.Branch);
    b.Yang = StemIsYang(hidden.Principal);
    b.God = TenGodOf(DayStem, hidden.Principal);
    for (const int8_t s : {hidden.Residual, hidden.Middle, hidden.Principal})
        if (s >= 0) b.Hidden[static_cast<size_t>(b.HiddenCount++)] = {s, TenGodOf(DayStem, s)};
    b.Stage = static_cast<int8_t>(TwelveStage(DayStem, P.Branch));
    return f;
}

}  // namespace

// A pillar's facts depend on the pillar and the day stem alone (and on
// whether it is the day pillar): all 1,200 of them are worked out once.
const PillarFacts& PillarFactsOf(Pillar P, int DayStem, bool IsDay) {
    static const std::array<PillarFacts, 1200> table = [] {
        std::array<PillarFacts, 1200> t;
        for (int day = 0; day < 10; ++day)
            for (int i = 0; i < 60; ++i)
                for (const bool isDay : {false, true})
                    t[static_cast<size_t>((day * 60 + i) * 2 + isDay)] = Worked(Pillar::FromIndex(i), day, isDay);
        return t;
    }();
    return table[static_cast<size_t>((DayStem * 60 + P.Index()) * 2 + IsDay)];
}

YearFacts YearFactsOf(int32_t Year, int DayStem) {
    const Pillar p = YearPillar(Year);
    return {Year, p, TenGodOf(DayStem, p.Stem), TenGodOf(DayStem, HiddenStemsOf(p.Branch).Principal)};
}

void FillFacts(ChartFacts& F, int32_t FromYear, int32_t ToYear) {
    const Chart& c = F.Of;
    const int dayStem = c.Day().Stem;
    for (size_t i = 0; i < 4; ++i) F.Pillars[i] = PillarFactsOf(c.Pillars[i], dayStem, i == 2);
    F.Elements = ElementCounts(c);
    F.Void = VoidBranches(c.Day());
    F.Years.clear();
    if (FromYear <= ToYear) F.Years.reserve(static_cast<size_t>(ToYear - FromYear + 1));
    for (int32_t y = FromYear; y <= ToYear; ++y) F.Years.push_back(YearFactsOf(y, dayStem));
    F.Warnings.resize(c.WarningList().size());
    for (size_t i = 0; i < F.Warnings.size(); ++i) F.Warnings[i] = WarningText(c, c.WarningList()[i]);
}

ChartFacts FactsOf(const Chart& C, const Birth& Born, int32_t FromYear, int32_t ToYear) {
    ChartFacts f{.Of = C, .Born = Born, .Years = {}, .Warnings = {}};
    FillFacts(f, FromYear, ToYear);
    return f;
}

std::string_view LuckDirectionHangul(const LuckPillars& L) { return L.Forward ? "순행" : "역행"; }

std::string LuckStartHangul(const LuckPillars& L) {
    return std::to_string(L.StartYears) + "년 " + std::to_string(L.StartMonths) + "개월 " +
           std::to_string(L.StartDays) + "일";
}

}  // namespace velmaro::saju
