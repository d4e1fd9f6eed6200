// The window's size and place as the settings file keeps them, under the
// key "window": "LEFT TOP WIDTH HEIGHT" in pixels, the outer frame as the
// window's bounds give it ("373 235 630 501"). No window library: the fuzz
// target reads the values as the window does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmaro {

inline constexpr const char* WindowPlaceKey = "window";

struct WindowPlace {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Positions beyond this many pixels from the origin, and sizes beyond it or
// below one pixel, are no place a window of this program had.
inline constexpr int32_t LargestPlaceValue = 100000;

std::string WindowPlaceText(const WindowPlace& Place);
// Four decimal integers in range, separated by single blanks, nothing else.
std::optional<WindowPlace> ReadWindowPlace(std::string_view Text);

}  // namespace velmaro
