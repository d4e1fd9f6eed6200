// How the window reads the node value of a new or full moon: the moon's
// distance in longitude from the nearer node of its orbit at that instant
// (the limits and the hints are the classic model's, eclipse_hints.h).
#pragma once

#include <cmath>
#include <string>

#include "eclipse_hints.h"

namespace velmaro {

// The mark the month sheet appends to a new moon's lunar date: " 일식",
// " 일식가능" or nothing.
inline std::string SolarEclipseMark(long double Node) {
    const long double Distance = std::fabs(Node);
    if (Distance < SolarEclipseLimit) return " 일식";
    if (Distance < PossibleSolarEclipseLimit) return " 일식가능";
    return {};
}

// The mark the month sheet appends after a full moon's " 망": " 월식",
// " 월식가능" or nothing.
inline std::string LunarEclipseMark(long double Node) {
    const long double Distance = std::fabs(Node);
    if (Distance < LunarEclipseLimit) return " 월식";
    if (Distance < PossibleLunarEclipseLimit) return " 월식가능";
    return {};
}

// The day details print the same words with a blank on both sides, since
// the node value follows them on the line.
inline std::string SolarEclipseWord(long double Node) {
    std::string Mark = SolarEclipseMark(Node);
    return Mark.empty() ? Mark : Mark + " ";
}

inline std::string LunarEclipseWord(long double Node) {
    std::string Mark = LunarEclipseMark(Node);
    return Mark.empty() ? Mark : Mark + " ";
}

// The node value as C's printf writes it with "%7.2Lf": two decimals, padded
// with blanks on the left to seven characters, always with a decimal point
// whatever the process locale ("   3.76", "  -3.20").
std::string FormatNodeValue(long double Node);

}  // namespace velmaro
