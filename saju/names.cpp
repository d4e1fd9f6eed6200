// Names of the stems, branches, elements, ten gods and twelve stages, and the
// relations between them.
#include <array>

#include "four_pillars.h"

namespace velmaro::saju {
namespace {

constexpr std::array<std::string_view, 10> StemsHanja{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 10> StemsHangul{"갑", "을", "병", "정", "무", "기", "경", "신", "임", "계"};
constexpr std::array<std::string_view, 12> BranchesHanja{"子", "丑", "寅", "卯", "辰", "巳",
                                                         "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> BranchesHangul{"자", "축", "인", "묘", "진", "사",
                                                          "오", "미", "신", "유", "술", "해"};
constexpr std::array<std::string_view, 5> ElementsHanja{"木", "火", "土", "金", "水"};
constexpr std::array<std::string_view, 5> ElementsHangul{"목", "화", "토", "금", "수"};
constexpr std::array<std::string_view, 5> ElementsLatin{"wood", "fire", "earth", "metal", "water"};
constexpr std::array<std::string_view, 10> GodsHanja{"比肩", "劫財", "食神", "傷官", "偏財",
                                                     "正財", "偏官", "正官", "偏印", "正印"};
constexpr std::array<std::string_view, 10> GodsHangul{"비견", "겁재", "식신", "상관", "편재",
                                                      "정재", "편관", "정관", "편인", "정인"};
constexpr std::array<std::string_view, 12> StagesHanja{"長生", "沐浴", "冠帶", "建祿", "帝旺", "衰",
                                                       "病",   "死",   "墓",   "絶",   "胎",   "養"};
constexpr std::array<std::string_view, 12> StagesHangul{"장생", "목욕", "관대", "건록", "제왕", "쇠",
                                                        "병",   "사",   "묘",   "절",   "태",   "양"};
constexpr std::array<std::string_view, 12> TermsHangul{"입춘", "경칩", "청명", "입하", "망종", "소서",
                                                       "입추", "백로", "한로", "입동", "대설", "소한"};
constexpr std::array<std::string_view, 12> TermsHanja{"立春", "驚蟄", "淸明", "立夏", "芒種", "小暑",
                                                      "立秋", "白露", "寒露", "立冬", "大雪", "小寒"};

// 여기, 중기, 정기 (-1: no middle stem). The common Korean table; 申's
// residual stem is 戊 (some books give 己), 午's middle one 己.
constexpr std::array<HiddenStems, 12> Hidden{{
    {8, -1, 9},  // 子 壬 癸
    {9, 7, 5},   // 丑 癸 辛 己
    {4, 2, 0},   // 寅 戊 丙 甲
    {0, -1, 1},  // 卯 甲 乙
    {1, 9, 4},   // 辰 乙 癸 戊
    {4, 6, 2},   // 巳 戊 庚 丙
    {2, 5, 3},   // 午 丙 己 丁
    {3, 1, 5},   // 未 丁 乙 己
    {4, 8, 6},   // 申 戊 壬 庚
    {6, -1, 7},  // 酉 庚 辛
    {7, 3, 4},   // 戌 辛 丁 戊
    {4, 0, 8},   // 亥 戊 甲 壬
}};

// The branch of each stem's 長生: 甲 亥, 乙 午, 丙 寅, 丁 酉, 戊 寅, 己 酉,
// 庚 巳, 辛 子, 壬 申, 癸 卯 (earth follows fire).
constexpr std::array<int8_t, 10> BirthBranch{11, 6, 2, 9, 2, 9, 5, 0, 8, 3};

template <size_t N>
std::string_view At(const std::array<std::string_view, N>& Names, int I) {
    return I >= 0 && static_cast<size_t>(I) < N ? Names[static_cast<size_t>(I)] : std::string_view("?");
}

}  // namespace

std::string_view StemHanja(int Stem) { return At(StemsHanja, Stem); }
std::string_view StemHangul(int Stem) { return At(StemsHangul, Stem); }
std::string_view BranchHanja(int Branch) { return At(BranchesHanja, Branch); }
std::string_view BranchHangul(int Branch) { return At(BranchesHangul, Branch); }
std::string PillarHanja(Pillar P) {
    std::string s(StemHanja(P.Stem));
    s += BranchHanja(P.Branch);
    return s;
}
std::string PillarHangul(Pillar P) {
    std::string s(StemHangul(P.Stem));
    s += BranchHangul(P.Branch);
    return s;
}

Element StemElement(int Stem) { return static_cast<Element>(Stem / 2); }
Element BranchElement(int Branch) { return StemElement(Hidden[static_cast<size_t>(Branch)].Principal); }
bool StemIsYang(int Stem) { return Stem % 2 == 0; }
bool BranchIsYang(int Branch) { return Branch % 2 == 0; }
std::string_view ElementHanja(Element E) { return At(ElementsHanja, static_cast<int>(E)); }
std::string_view ElementHangul(Element E) { return At(ElementsHangul, static_cast<int>(E)); }
std::string_view ElementName(Element E) { return At(ElementsLatin, static_cast<int>(E)); }

// Wood produces fire, fire earth, earth metal, metal water, water wood; each
// controls the second after it (wood earth, fire metal, ...).
TenGod TenGodOf(int DayStem, int Stem) {
    const int self = DayStem / 2, other = Stem / 2;
    const bool same = DayStem % 2 == Stem % 2;
    const int step = (other - self + 5) % 5;  // 0 same, 1 produced, 2 controlled, 3 controls, 4 produces
    return static_cast<TenGod>(step * 2 + (same ? 0 : 1));
}
std::string_view TenGodHanja(TenGod G) { return At(GodsHanja, static_cast<int>(G)); }
std::string_view TenGodHangul(TenGod G) { return At(GodsHangul, static_cast<int>(G)); }

HiddenStems HiddenStemsOf(int Branch) { return Hidden[static_cast<size_t>(Branch)]; }

int TwelveStage(int Stem, int Branch) {
    const int start = BirthBranch[static_cast<size_t>(Stem)];
    return StemIsYang(Stem) ? (Branch - start + 12) % 12 : (start - Branch + 12) % 12;
}
std::string_view TwelveStageHanja(int Stage) { return At(StagesHanja, Stage); }
std::string_view TwelveStageHangul(int Stage) { return At(StagesHangul, Stage); }

std::array<int8_t, 2> VoidBranches(Pillar P) {
    const int first = P.Index() - P.Index() % 10;  // the decade's 甲
    return {static_cast<int8_t>((first + 10) % 12), static_cast<int8_t>((first + 11) % 12)};
}

std::string_view OpeningTermHangul(int Term) { return At(TermsHangul, Term); }
std::string_view OpeningTermHanja(int Term) { return At(TermsHanja, Term); }

std::string_view ClockName(ClockKind K) {
    switch (K) {
        case ClockKind::Mean: return "mean";
        case ClockKind::Apparent: return "apparent";
        case ClockKind::Wall: return "wall";
    }
    return "?";
}
std::string_view ZiRuleName(ZiRule R) {
    switch (R) {
        case ZiRule::Split: return "split";
        case ZiRule::Jasi: return "jasi";
        case ZiRule::Midnight: return "midnight";
    }
    return "?";
}
std::string_view ClockHangul(ClockKind K) {
    switch (K) {
        case ClockKind::Mean: return "평균태양시";
        case ClockKind::Apparent: return "진태양시";
        case ClockKind::Wall: return "벽시계";
    }
    return "?";
}
std::string_view ZiRuleHangul(ZiRule R) {
    switch (R) {
        case ZiRule::Split: return "야자시";
        case ZiRule::Jasi: return "자시";
        case ZiRule::Midnight: return "자정";
    }
    return "?";
}
std::string_view SexHangul(Sex S) { return S == Sex::Male ? "남" : "여"; }
std::optional<ClockKind> ClockNamed(std::string_view Name) {
    for (ClockKind k : {ClockKind::Mean, ClockKind::Apparent, ClockKind::Wall})
        if (ClockName(k) == Name) return k;
    return std::nullopt;
}
std::optional<ZiRule> ZiRuleNamed(std::string_view Name) {
    for (ZiRule r : {ZiRule::Split, ZiRule::Jasi, ZiRule::Midnight})
        if (ZiRuleName(r) == Name) return r;
    return std::nullopt;
}

std::array<int, 5> ElementCounts(const Chart& C) {
    std::array<int, 5> counts{};
    for (const Pillar& p : C.Pillars) {
        ++counts[static_cast<size_t>(StemElement(p.Stem))];
        ++counts[static_cast<size_t>(BranchElement(p.Branch))];
    }
    return counts;
}

}  // namespace velmaro::saju
