// Fuzz target: the window's remembered size and place, read from the
// settings file. A value read back holds four numbers in range and is spelt
// exactly as the window writes it; anything else is refused, never thrown.
#include <string>

#include "fuzz_target.h"
#include "window_place_text.h"

namespace velmaro::fuzz {
namespace {

void Run(FuzzInput& In) {
    const std::string_view Text = In.Rest();
    const std::optional<WindowPlace> Place = ReadWindowPlace(Text);
    if (!Place) return;
    const std::string Quoted = "ReadWindowPlace(\"" + std::string(Text) + "\")";
    const auto Within = [](int32_t Value, int32_t Lowest) { return Value >= Lowest && Value <= LargestPlaceValue; };
    Check(Within(Place->Left, -LargestPlaceValue) && Within(Place->Top, -LargestPlaceValue), Quoted + ": a place out of range");
    Check(Within(Place->Width, 1) && Within(Place->Height, 1), Quoted + ": a size out of range");
    Check(WindowPlaceText(*Place) == Text, Quoted + " read a value the window spells otherwise");
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
