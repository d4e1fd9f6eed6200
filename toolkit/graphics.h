// Colours and fonts as the window describes them: colours as 0x00BBGGRR or a
// system colour, fonts by name, pixel height or point size, colour and
// character set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmaro::toolkit {

// 0x00BBGGRR for a plain colour; 0xFF0000nn for the system colour nn.
using TColor = uint32_t;

inline constexpr TColor RGB(uint8_t Red, uint8_t Green, uint8_t Blue) {
    return TColor{Red} | (TColor{Green} << 8) | (TColor{Blue} << 16);
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;

inline constexpr uint8_t DEFAULT_CHARSET = 1;
inline constexpr uint8_t HANGEUL_CHARSET = 129;

// Screen resolution that point sizes are converted with.
inline constexpr int32_t PixelsPerInch = 96;

// A control's font. Every property left unset is taken from the parent
// control, so a label that sets only its size keeps the window's face.
class TFont {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& Name);

    // Negative: the height of the characters in pixels (-16 is 16-pixel text).
    int32_t Height() const { return height_; }
    void SetHeight(int32_t Height);

    // In points; stored as Height = -(Size * PixelsPerInch / 72, rounded).
    int32_t Size() const;
    void SetSize(int32_t Points);

    TColor Color() const { return color_; }
    void SetColor(TColor Color);

    uint8_t Charset() const { return charset_; }
    void SetCharset(uint8_t Charset);

    bool HasName() const { return hasName_; }
    bool HasHeight() const { return hasHeight_; }
    bool HasColor() const { return hasColor_; }

    // Called after every change; the owning control applies the font.
    std::function<void()> OnChange;

private:
    void Changed();

    std::string name_;
    int32_t height_ = 0;
    TColor color_ = clWindowText;
    uint8_t charset_ = DEFAULT_CHARSET;
    bool hasName_ = false;
    bool hasHeight_ = false;
    bool hasColor_ = false;
};

}  // namespace velmaro::toolkit
