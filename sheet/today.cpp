#include "today.h"

#include <ctime>
#include <optional>
#include <stdexcept>

#include "today_seam.h"

namespace velmaro {
namespace {

std::optional<Date>& PinnedDate() {
    static std::optional<Date> Pinned;
    return Pinned;
}

}  // namespace

Date Today() {
    if (PinnedDate()) return *PinnedDate();
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    if (localtime_r(&Now, &Local) == nullptr) throw std::runtime_error("the current date is not available");
    return Date{Local.tm_year + 1900, static_cast<int16_t>(Local.tm_mon + 1), static_cast<int16_t>(Local.tm_mday)};
}

void SetTodayForTesting(std::optional<Date> Pinned) { PinnedDate() = Pinned; }

}  // namespace velmaro
