#include "today.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "month_sheet.h"
#include "today_seam.h"

namespace velmaro {
namespace {

std::optional<dates::CivilDate>& PinnedDate() {
    static std::optional<dates::CivilDate> Pinned;
    return Pinned;
}

}  // namespace

dates::CivilDate Today() {
    if (PinnedDate()) return *PinnedDate();
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    if (localtime_r(&Now, &Local) == nullptr) throw std::runtime_error("the current date is not available");
    return dates::CivilDate{Local.tm_year + 1900, static_cast<int16_t>(Local.tm_mon + 1), static_cast<int16_t>(Local.tm_mday)};
}

int TodaysCell(const CalendarModel& Model, int32_t Year, int16_t Month) {
    return CellOfDate(Model, Year, Month, Today());
}

int64_t MillisecondsToNextDay() {
    using namespace std::chrono;
    const system_clock::time_point Now = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Now);
    std::tm Next{};
    if (localtime_r(&Seconds, &Next) == nullptr) throw std::runtime_error("the current date is not available");
    // mktime carries the 32nd into the next month and finds the offset of
    // the next midnight itself, a change of the clock included.
    Next.tm_mday += 1;
    Next.tm_hour = 0;
    Next.tm_min = 0;
    Next.tm_sec = 0;
    Next.tm_isdst = -1;
    const std::time_t Midnight = std::mktime(&Next);
    if (Midnight == static_cast<std::time_t>(-1)) throw std::runtime_error("the next midnight is not available");
    const int64_t Left = duration_cast<milliseconds>(system_clock::from_time_t(Midnight) - Now).count();
    return std::max<int64_t>(Left, 1);
}

void SetTodayForTesting(std::optional<dates::CivilDate> Pinned) { PinnedDate() = Pinned; }

}  // namespace velmaro
