// Fuzz target: the engine's day and minute arithmetic, weekday and lunar
// mansion. Every call either ends with CalendarRangeError or gives exactly
// what the independent day count gives; a real date-time of an accepted year
// (or a neighbour) never ends with an error.
#include <string>

#include "calendar_arguments.h"
#include "fuzz_target.h"

namespace velmaro::fuzz {
namespace {

std::string Describe(const DateTime& At) {
    return std::to_string(At.Year) + "-" + std::to_string(At.Month) + "-" + std::to_string(At.Day) + " " +
           std::to_string(At.Hour) + ":" + std::to_string(At.Minute);
}

void CheckReturnsForRealInput(bool Returned, Shape Form, const std::string& What) {
    Check(Returned || Form != Shape::Real, What + " failed for a real date of the accepted years");
}

int64_t CountedDayOf(const DateTime& At) { return CountedDay(At.Year, At.Month, At.Day); }

void FuzzLeapYear(FuzzInput& In) {
    const int32_t Year = In.Integer<int32_t>();
    Check(IsLeapYear(Year) == (MonthLength(Year, 2) == 29), "IsLeapYear(" + std::to_string(Year) + ")");
}

void FuzzDayOfYear(FuzzInput& In, Shape Form) {
    const DateTime At = ReadDateTime(In, Form);
    int16_t Result = 0;
    const bool Returned = Returns([&] { Result = DayOfYear(At.Year, At.Month, At.Day); });
    CheckReturnsForRealInput(Returned, Form, "DayOfYear " + Describe(At));
    if (Returned) {
        Check(Result == CountedDayOfYear(At.Year, At.Month, At.Day),
              "DayOfYear " + Describe(At) + " gave " + std::to_string(Result));
    }
}

void FuzzDaysBetween(FuzzInput& In, Shape Form) {
    const DateTime A = ReadDateTime(In, Form);
    const DateTime B = ReadDateTime(In, Form);
    const int64_t Expected = CountedDayOf(A) - CountedDayOf(B);
    int32_t Result = 0;
    const bool Returned = Returns([&] { Result = DaysBetween(A.Year, A.Month, A.Day, B.Year, B.Month, B.Day); });
    const std::string What = "DaysBetween " + Describe(A) + " and " + Describe(B);
    CheckReturnsForRealInput(Returned, Form, What);
    if (Returned) Check(Result == Expected, What + " gave " + std::to_string(Result));
    // Real dates of any years: only a count beyond 32 bits is an error.
    const bool Fits = Expected >= INT32_MIN && Expected <= INT32_MAX;
    if (IsRealDate(A.Year, A.Month, A.Day) && IsRealDate(B.Year, B.Month, B.Day) && Fits) {
        Check(Returned, What + " failed although the count fits 32 bits");
    }
}

void FuzzMinutesBetween(FuzzInput& In, Shape Form) {
    const DateTime A = ReadDateTime(In, Form);
    const DateTime B = ReadDateTime(In, Form);
    const Int128 Expected = MinuteOf(A) - MinuteOf(B);
    int64_t Result = 0;
    const bool Returned = Returns([&] {
        Result = MinutesBetween(A.Year, A.Month, A.Day, A.Hour, A.Minute, B.Year, B.Month, B.Day, B.Hour, B.Minute);
    });
    const std::string What = "MinutesBetween " + Describe(A) + " and " + Describe(B);
    CheckReturnsForRealInput(Returned, Form, What);
    if (Returned) Check(Result == Expected, What + " gave " + std::to_string(Result));
    const int64_t Days = CountedDayOf(A) - CountedDayOf(B);
    if (IsRealDateTime(A) && IsRealDateTime(B) && Days >= INT32_MIN && Days <= INT32_MAX) {
        Check(Returned, What + " failed although the day count fits 32 bits");
    }
}

void FuzzMinutesBefore(FuzzInput& In, Shape Form) {
    const DateTime Start = ReadDateTime(In, Form);
    int64_t Count = 0;
    switch (Form) {
        case Shape::Raw: Count = In.Integer<int64_t>(); break;
        case Shape::Near: Count = In.InRange(-(int64_t{1} << 44), int64_t{1} << 44); break;
        case Shape::Real: {
            // A target anywhere in the accepted years and their neighbours.
            const int64_t First = CalendarDay(FirstAcceptedYear - NeighbourYears, 1, 1) * 1440;
            const int64_t Last = CalendarDay(LastAcceptedYear + NeighbourYears, 12, 31) * 1440 + 1439;
            Count = static_cast<int64_t>(MinuteOf(Start) - In.InRange(First, Last));
            break;
        }
    }
    const bool ByFields = In.Byte() % 2 == 0;
    DateTime Result;
    const bool Returned = Returns([&] {
        if (ByFields) {
            MinutesBefore(Start.Year, Start.Month, Start.Day, Count, Start.Hour, Start.Minute, Result.Year,
                          Result.Month, Result.Day, Result.Hour, Result.Minute);
        } else {
            Result = MinutesBefore(Start, Count);
        }
    });
    const std::string What = "MinutesBefore " + Describe(Start) + " by " + std::to_string(Count);
    CheckReturnsForRealInput(Returned, Form, What);
    if (!Returned) return;
    Check(IsRealDateTime(Result), What + " gave the unreal " + Describe(Result));
    Check(MinuteOf(Result) == MinuteOf(Start) - Count, What + " gave " + Describe(Result));
}

// Weekday (0 Sunday) and lunar mansion of a day: both cycles run on one step
// a day from 1996-02-04, a Sunday in mansion 17.
void FuzzDayCycles(FuzzInput& In, Shape Form, bool Weekday) {
    const DateTime At = ReadDateTime(In, Form);
    const int64_t Days = CountedDayOf(At) - CalendarDay(1996, 2, 4);
    int16_t Result = 0;
    const bool Returned = Returns([&] {
        Result = Weekday ? WeekdayOf(At.Year, At.Month, At.Day) : MansionOf(At.Year, At.Month, At.Day);
    });
    const std::string What = (Weekday ? "WeekdayOf " : "MansionOf ") + Describe(At);
    CheckReturnsForRealInput(Returned, Form, What);
    if (!Returned) return;
    const int64_t Expected = Weekday ? FloorMod(Days, 7) : FloorMod(Days + 17, 28);
    Check(Result == Expected, What + " gave " + std::to_string(Result));
}

void Run(FuzzInput& In) {
    const uint8_t Operation = In.Byte();
    const Shape Form = ReadShape(In);
    switch (Operation % 7) {
        case 0: FuzzLeapYear(In); break;
        case 1: FuzzDayOfYear(In, Form); break;
        case 2: FuzzDaysBetween(In, Form); break;
        case 3: FuzzMinutesBetween(In, Form); break;
        case 4: FuzzMinutesBefore(In, Form); break;
        case 5: FuzzDayCycles(In, Form, true); break;
        default: FuzzDayCycles(In, Form, false); break;
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
