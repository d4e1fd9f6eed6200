// Fuzz target: the command-line companion's reading of years, months and
// dates (Gregorian, Julian and lunisolar). For any text each reader either
// gives a value in its range that is the number written, or throws
// UsageError; a well-formed text of an accepted year, a month 1..12 and a day
// of that month is always read.
#include <optional>
#include <string>
#include <vector>

#include "date_argument.h"
#include "fuzz_target.h"
#include "reference_calendar.h"
#include "usage_error.h"

namespace velmaro::fuzz {
namespace {

// A whole decimal number with an optional sign, saturating far beyond any
// range the readers accept.
std::optional<int64_t> WrittenNumber(std::string_view Text, bool Signed) {
    bool Negative = false;
    if (Signed && !Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty()) return std::nullopt;
    int64_t Magnitude = 0;
    for (const char C : Text) {
        if (C < '0' || C > '9') return std::nullopt;
        Magnitude = std::min<int64_t>(Magnitude * 10 + (C - '0'), int64_t{1} << 40);
    }
    return Negative ? -Magnitude : Magnitude;
}

// YEAR-MONTH-DAY, the year with an optional sign.
std::optional<std::vector<int64_t>> WrittenDate(std::string_view Text) {
    const size_t Sign = !Text.empty() && (Text.front() == '+' || Text.front() == '-') ? 1 : 0;
    std::vector<int64_t> Fields;
    size_t From = 0;
    for (int Field = 0; Field < 3; ++Field) {
        const size_t Dash = Field < 2 ? Text.find('-', From + (Field == 0 ? Sign : 0)) : Text.size();
        if (Dash == std::string_view::npos) return std::nullopt;
        const std::optional<int64_t> Number = WrittenNumber(Text.substr(From, Dash - From), Field == 0);
        if (!Number) return std::nullopt;
        Fields.push_back(*Number);
        From = Dash + 1;
    }
    return Fields;
}

bool AcceptedYear(int64_t Year) { return Year >= FirstAcceptedYear && Year <= LastAcceptedYear; }
bool RealMonth(int64_t Month) { return Month >= 1 && Month <= 12; }

// Runs a reader: its value, or nothing when it threw UsageError.
template <typename Reader>
auto Read(Reader&& Call) -> std::optional<decltype(Call())> {
    try {
        return Call();
    } catch (const cli::UsageError&) {
        return std::nullopt;
    }
}

void Run(FuzzInput& In) {
    const bool Leap = In.Byte() % 2 == 1;
    const std::string_view Text = In.Rest();
    const std::string Quoted = "\"" + std::string(Text) + "\"";

    const std::optional<int64_t> Number = WrittenNumber(Text, true);
    const auto Year = Read([&] { return cli::ParseYear(Text); });
    const bool YearExpected = Number && AcceptedYear(*Number);
    Check(Year.has_value() == YearExpected && (!Year || *Year == *Number), "ParseYear " + Quoted);
    const auto Month = Read([&] { return cli::ParseMonth(Text); });
    const bool MonthExpected = Number && RealMonth(*Number);
    Check(Month.has_value() == MonthExpected && (!Month || *Month == *Number), "ParseMonth " + Quoted);

    const std::optional<std::vector<int64_t>> Fields = WrittenDate(Text);
    const bool Fits = Fields && AcceptedYear((*Fields)[0]) && RealMonth((*Fields)[1]);
    // In the classic model, whose calendar MonthLength follows.
    const auto Civil = Read([&] { return cli::ParseCivilDate(Text, ModelKind::Classic); });
    const bool CivilExpected = Fits && (*Fields)[2] >= 1 && (*Fields)[2] <= MonthLength((*Fields)[0], (*Fields)[1]);
    Check(Civil.has_value() == CivilExpected, "ParseCivilDate " + Quoted + (Civil ? " read it" : " refused it"));
    if (Civil) {
        Check(Civil->Year == (*Fields)[0] && Civil->Month == (*Fields)[1] && Civil->Day == (*Fields)[2],
              "ParseCivilDate " + Quoted + " read another date");
    }

    // A Julian date: read when its day exists in the Julian month, as the
    // Gregorian date of the same day, which must be of an accepted year too;
    // that refuses only dates within some years of the ends (7 years' worth
    // of days lie between the calendars there).
    const auto Julian = Read([&] { return cli::ParseJulianDate(Text, ModelKind::Classic); });
    const bool JulianFits = Fits && (*Fields)[2] >= 1 &&
                            (*Fields)[2] <= ((*Fields)[1] == 2 ? ((*Fields)[0] % 4 == 0 ? 29 : 28)
                                                               : MonthLength((*Fields)[0], (*Fields)[1]));
    Check(!Julian || JulianFits, "ParseJulianDate " + Quoted + " read a date that does not exist");
    if (Julian) {
        const dates::CivilDate Back = cli::JulianOf(*Julian, ClassicModel());
        Check(AcceptedYear(Julian->Year) && Back.Year == (*Fields)[0] && Back.Month == (*Fields)[1] &&
                  Back.Day == (*Fields)[2],
              "ParseJulianDate " + Quoted + " read another date");
    } else if (JulianFits) {
        Check((*Fields)[0] > LastAcceptedYear - 10 || (*Fields)[0] < FirstAcceptedYear + 10,
              "ParseJulianDate " + Quoted + " refused a date far from the ends");
    }

    const auto Lunar = Read([&] { return cli::ParseLunarDate(Text, Leap); });
    // A lunar year may be the one before the first accepted year, whose last
    // month holds the first accepted days.
    const bool LunarFits = Fields && ((*Fields)[0] == FirstAcceptedYear - 1 || AcceptedYear((*Fields)[0])) &&
                           RealMonth((*Fields)[1]);
    const bool LunarExpected = LunarFits && (*Fields)[2] >= 1 && (*Fields)[2] <= 30;
    Check(Lunar.has_value() == LunarExpected, "ParseLunarDate " + Quoted + (Lunar ? " read it" : " refused it"));
    if (Lunar) {
        Check(Lunar->Year == (*Fields)[0] && Lunar->Month == (*Fields)[1] && Lunar->Day == (*Fields)[2] &&
                  Lunar->Leap == Leap,
              "ParseLunarDate " + Quoted + " read another date");
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
