// The frame of every fuzz target: the typed error a call may end with is
// caught by the target itself; any other exception escaping a call is a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

#include "calendar_unit.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace velmaro::fuzz {

// Runs Call and tells whether it returned (true) or ended with the engine's
// CalendarRangeError (false).
template <typename Function>
bool Returns(Function&& Call) {
    try {
        Call();
        return true;
    } catch (const CalendarRangeError&) {
        return false;
    }
}

template <typename Target>
int RunTarget(const uint8_t* Data, size_t Size, Target&& Run) {
    FuzzInput In(Data, Size);
    try {
        Run(In);
    } catch (const std::exception& Error) {
        Fail(std::string("unexpected exception ") + typeid(Error).name() + ": " + Error.what());
    }
    return 0;
}

}  // namespace velmaro::fuzz
