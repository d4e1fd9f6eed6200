// Fuzz target: going to a date from typed texts (the window's go to date).
// Whatever the texts, the answer is a date or one message, never both and
// never an exception; a solar date is the one typed, a lunar date found
// converts back to the lunar date typed, and every date lies in the model's
// years.
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_target.h"
#include "go_to_date.h"

namespace velmaro::fuzz {
namespace {

// The first byte: bit 0 a lunar date, bit 1 its leap flag; then the year, month and day
// texts, one a line.
void Run(FuzzInput& In) {
    const uint8_t Flags = In.Byte();
    const bool Lunar = (Flags & 1) != 0;
    const bool Leap = (Flags & 2) != 0;
    const std::string_view All = In.Rest();
    std::string_view Parts[3];
    size_t Start = 0;
    for (int Part = 0; Part < 3; ++Part) {
        const size_t End = Part < 2 ? All.find('\n', Start) : std::string_view::npos;
        Parts[Part] = All.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start);
        Start = End == std::string_view::npos ? All.size() : End + 1;
    }
    const CalendarModel& Model = ClassicModel();
    const GoToAnswer Answer = ResolveGoTo(Model, Parts[0], Parts[1], Parts[2], Lunar, Leap);
    const std::string Quoted = "go to \"" + std::string(All) + "\"";
    Check(Answer.Day.has_value() != !Answer.Problem.empty(), Quoted + ": a date and a message, or neither");
    if (!Answer.Day) return;
    const dates::CivilDate Day = *Answer.Day;
    Check(Day.Year >= Model.FirstYear() && Day.Year <= Model.LastYear(), Quoted + ": a date outside the years");
    // The date found, written out plainly, is found again.
    const auto Again = [&](int32_t Y, int16_t M, int16_t D, bool L) {
        return ResolveGoTo(Model, std::to_string(Y), std::to_string(M), std::to_string(D), Lunar, L).Day;
    };
    if (!Lunar) {
        Check(Again(Day.Year, Day.Month, Day.Day, false) == Day, Quoted + ": another solar date");
        return;
    }
    const LunisolarDate Back = Model.SolarToLunar(Day);
    Check(Back.Leap == Leap, Quoted + ": the date found is not in a month of the leap flag asked");
    Check(Again(Back.LunarYear, Back.LunarMonth, Back.LunarDay, Back.Leap) == Day,
          Quoted + ": the lunar date of the date found leads elsewhere");
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
