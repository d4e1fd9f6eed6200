#include "graphics.h"

#include <stdexcept>

namespace velmaro::toolkit {
namespace {

// Number * Numerator / Denominator rounded half away from zero, as the
// point-to-pixel conversion of the window's fonts does it.
int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator) {
    const int64_t product = int64_t{Number} * Numerator;
    const int64_t half = Denominator / 2;
    const int64_t result = product >= 0 ? (product + half) / Denominator : (product - half) / Denominator;
    if (result < INT32_MIN || result > INT32_MAX) throw std::overflow_error("font size out of range");
    return static_cast<int32_t>(result);
}

}  // namespace

void TFont::SetName(const std::string& Name) {
    name_ = Name;
    hasName_ = true;
    Changed();
}

void TFont::SetHeight(int32_t Height) {
    height_ = Height;
    hasHeight_ = true;
    Changed();
}

int32_t TFont::Size() const { return MulDiv(-height_, 72, PixelsPerInch); }

void TFont::SetSize(int32_t Points) { SetHeight(-MulDiv(Points, PixelsPerInch, 72)); }

void TFont::SetColor(TColor Color) {
    color_ = Color;
    hasColor_ = true;
    Changed();
}

void TFont::SetCharset(uint8_t Charset) {
    charset_ = Charset;
    Changed();
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

}  // namespace velmaro::toolkit
