// The one-off holidays compiled in from one_off_holidays.tsv: election days and
// the days the Government designates. That file says what they are and where
// each comes from; the build turns it into this table.
#pragma once

#include <cstdint>
#include <span>

#include "calendar_unit.h"

namespace velmaro::holidays_internal {

struct OneOffDay {
    Date Day;
    const char* Name;  // UTF-8, as the official list spells it
};

// In date order, one entry a date, all within the library's years and none
// after LastPublishedOneOffYear().
std::span<const OneOffDay> OneOffDays() noexcept;

// The last year whose official list has been published and copied in.
int32_t LastPublishedOneOffYear() noexcept;

}  // namespace velmaro::holidays_internal
