// Fuzz target: reading a day key back and writing one. A key read back names
// a real cell of a month sheet and is spelt exactly as DayKey writes it;
// anything else is refused with std::invalid_argument. Writing refuses dates
// that no cell carries and otherwise gives a key that reads back as the date.
#include <stdexcept>
#include <string>

#include "calendar_arguments.h"
#include "fuzz_target.h"
#include "month_sheet.h"

namespace velmaro::fuzz {
namespace {

std::string Describe(const Date& Day) {
    return std::to_string(Day.Year) + "-" + std::to_string(Day.Month) + "-" + std::to_string(Day.Day);
}

// A key names a month 1..12 and a day of it, or day 0 for a blank cell: a
// date of the classic calendar in any year, or of ISO 8601's, which the
// precise model draws, in that model's years (its 0-02-29 has a cell).
bool IsCellDate(const Date& Day) {
    if (Day.Month < 1 || Day.Month > 12 || Day.Day < 0) return false;
    const CalendarModel& Precise = PreciseModel();
    const bool PreciseYear = Day.Year >= Precise.FirstYear() && Day.Year <= Precise.LastYear();
    return Day.Day <= MonthLength(Day.Year, Day.Month) ||
           (PreciseYear && Day.Day <= GregorianMonthLength(Day.Year, Day.Month));
}

void FuzzRead(std::string_view Key) {
    Date Read;
    try {
        const dates::CivilDate Found = ReadDayKey(Key);
        Read = {Found.Year, Found.Month, Found.Day};
    } catch (const std::invalid_argument&) {
        return;
    }
    const std::string Quoted = "ReadDayKey(\"" + std::string(Key) + "\") gave " + Describe(Read);
    Check(IsCellDate(Read), Quoted + ", no cell's date");
    Check(DayKey(Read.Year, Read.Month, Read.Day) == Key, Quoted + ", whose key is spelt otherwise");
}

void FuzzWrite(FuzzInput& In) {
    const Shape Form = ReadShape(In);
    const DateTime At = ReadDateTime(In, Form);
    const Date Day{At.Year, At.Month, At.Day};
    std::string Key;
    try {
        Key = DayKey(Day.Year, Day.Month, Day.Day);
    } catch (const std::invalid_argument&) {
        Check(!IsCellDate(Day), "DayKey refused " + Describe(Day));
        return;
    }
    Check(IsCellDate(Day), "DayKey wrote " + Key + " for " + Describe(Day));
    Check(ReadDayKey(Key) == dates::CivilDate{Day.Year, Day.Month, Day.Day}, "the key " + Key + " of " + Describe(Day) + " reads another date");
}

void Run(FuzzInput& In) {
    // Most inputs are keys to read: a first byte below 0xF0 is part of the
    // key, so a fuzzer's dictionary of keys works as it is.
    const std::string_view All = In.Rest();
    if (!All.empty() && static_cast<uint8_t>(All.front()) >= 0xF0) {
        FuzzInput Rest(reinterpret_cast<const uint8_t*>(All.data()) + 1, All.size() - 1);
        FuzzWrite(Rest);
    } else {
        FuzzRead(All);
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
