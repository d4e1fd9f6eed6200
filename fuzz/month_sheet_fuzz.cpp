// Fuzz target: the month sheet, the first drawing and the day details for any
// year and month. A month outside 1..12 is refused with
// std::invalid_argument; any other call either ends with CalendarRangeError
// (far outside the accepted years) or gives a consistent sheet, and a sheet of
// an accepted year never fails.
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar_arguments.h"
#include "fuzz_target.h"
#include "sheet_consistency.h"

namespace velmaro::fuzz {
namespace {

struct MonthArguments {
    int32_t Year = 0;
    int16_t Month = 0;
};

MonthArguments ReadMonth(FuzzInput& In, Shape Form) {
    switch (Form) {
        case Shape::Raw: return {In.Integer<int32_t>(), In.Integer<int16_t>()};
        case Shape::Real:
            return {static_cast<int32_t>(In.InRange(FirstAcceptedYear, LastAcceptedYear)),
                    static_cast<int16_t>(In.InRange(1, 12))};
        case Shape::Near: break;
    }
    return {static_cast<int32_t>(In.InRange(-10'000'000, 10'000'000)), static_cast<int16_t>(In.InRange(-2, 15))};
}

using SheetFunction = std::vector<SheetCell> (*)(int32_t, int16_t);

void FuzzSheet(FuzzInput& In, Shape Form, SheetFunction Compute, const std::string& Name) {
    const MonthArguments Asked = ReadMonth(In, Form);
    const bool EveryDay = In.Byte() % 4 == 0;
    const std::string What = Name + " " + std::to_string(Asked.Year) + "-" + std::to_string(Asked.Month);
    const bool RealMonth = Asked.Month >= 1 && Asked.Month <= 12;
    std::vector<SheetCell> Cells;
    try {
        const bool Returned = Returns([&] { Cells = Compute(Asked.Year, Asked.Month); });
        Check(Returned || Form != Shape::Real, What + " failed for an accepted year");
        if (!Returned) return;
    } catch (const std::invalid_argument& Error) {
        Check(!RealMonth, What + " refused a real month: " + Error.what());
        return;
    }
    Check(RealMonth, What + " drew a month that does not exist");
    SheetCheckOptions Options;
    Options.EveryDayFromEngine = EveryDay;
    Options.AgainstFirstDrawing = EveryDay && Name == "ComputeMonthSheet";
    // Checking asks the engine about single days too, which far beyond the
    // accepted years may end with the range error where the sheet did not.
    std::string Problem;
    const bool Checked = Returns([&] { Problem = CheckMonthSheet(Asked.Year, Asked.Month, Cells, nullptr, Options); });
    Check(Checked || Form != Shape::Real, What + ": the check failed for an accepted year");
    Check(Problem.empty(), What + ": " + Problem);
}

void FuzzDayDetails(FuzzInput& In, Shape Form) {
    const DateTime At = ReadDateTime(In, Form);
    std::string Text;
    const bool Returned = Returns([&] { Text = DayDetailsText(At.Year, At.Month, At.Day); });
    const std::string What = "DayDetailsText " + std::to_string(At.Year) + "-" + std::to_string(At.Month) + "-" +
                             std::to_string(At.Day);
    Check(Returned || Form != Shape::Real, What + " failed for an accepted year");
    if (!Returned) return;
    size_t Breaks = 0;
    for (const char C : Text) Breaks += C == '\r' ? 1 : 0;
    Check(Breaks == 10 && Text.find('\n') == std::string::npos, What + " is not eleven lines");
}

void Run(FuzzInput& In) {
    const uint8_t Operation = In.Byte();
    const Shape Form = ReadShape(In);
    switch (Operation % 3) {
        case 0: FuzzSheet(In, Form, &ComputeMonthSheet, "ComputeMonthSheet"); break;
        case 1: FuzzSheet(In, Form, &ComputeFirstDrawing, "ComputeFirstDrawing"); break;
        default: FuzzDayDetails(In, Form); break;
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
