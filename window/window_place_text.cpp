#include "window_place_text.h"

#include <charconv>
#include <vector>

namespace velmaro {
namespace {

// A number as the window writes it: no sign but "-", no leading zero, no "-0".
bool ReadNumber(std::string_view Text, int32_t& Value) {
    const char* End = Text.data() + Text.size();
    const auto [At, Error] = std::from_chars(Text.data(), End, Value);
    return Error == std::errc() && At == End && std::to_string(Value) == Text;
}

}  // namespace

std::string WindowPlaceText(const WindowPlace& Place) {
    return std::to_string(Place.Left) + " " + std::to_string(Place.Top) + " " + std::to_string(Place.Width) + " " +
           std::to_string(Place.Height);
}

std::optional<WindowPlace> ReadWindowPlace(std::string_view Text) {
    std::vector<int32_t> Values;
    for (;;) {
        const size_t Blank = Text.find(' ');
        int32_t Value = 0;
        if (!ReadNumber(Text.substr(0, Blank), Value)) return std::nullopt;
        Values.push_back(Value);
        if (Blank == std::string_view::npos) break;
        Text.remove_prefix(Blank + 1);
    }
    if (Values.size() != 4) return std::nullopt;
    const WindowPlace Place{Values[0], Values[1], Values[2], Values[3]};
    const auto Within = [](int32_t Value, int32_t Lowest) { return Value >= Lowest && Value <= LargestPlaceValue; };
    if (!Within(Place.Left, -LargestPlaceValue) || !Within(Place.Top, -LargestPlaceValue) || !Within(Place.Width, 1) ||
        !Within(Place.Height, 1)) {
        return std::nullopt;
    }
    return Place;
}

}  // namespace velmaro
