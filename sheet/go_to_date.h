// Going to a date as a person types one: a solar date, or a lunar date with
// its leap flag, each part a text. The answer is the solar date to show, or
// one Korean message saying why there is none; for a lunar date that does
// not exist the message ends with the words of velmaro-cli solar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar_model.h"

namespace velmaro {

struct GoToAnswer {
    std::optional<dates::CivilDate> Day;
    std::string Problem;  // empty when Day is there
};

// Never throws for any text; the parts are whole decimal numbers, a sign and
// surrounding blanks allowed.
GoToAnswer ResolveGoTo(const CalendarModel& Model, std::string_view Year, std::string_view Month,
                       std::string_view Day, bool Lunar, bool Leap);

}  // namespace velmaro
