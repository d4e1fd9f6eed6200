#include "qt_convert.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace velmaro::toolkit {
namespace {

// Faces tried after the named one: a fixed-pitch Hangul face first (the
// window's face is fixed-pitch), then faces that also hold the Hanja of the
// day and year names.
const QStringList& KoreanFallbackFaces() {
    static const QStringList faces{QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                                   QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR"),
                                   QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("UnDotum")};
    return faces;
}

}  // namespace

QColor ToQColor(TColor Color) {
    if ((Color & 0xFF000000u) == 0xFF000000u) {
        const QPalette palette = QApplication::palette();
        switch (Color) {
            case clBtnFace: return palette.color(QPalette::Button);
            case clWindowText: return palette.color(QPalette::WindowText);
            case clWindow: return palette.color(QPalette::Base);
            default: return palette.color(QPalette::WindowText);
        }
    }
    return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>((Color >> 16) & 0xFF));
}

bool DarkPalette() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

namespace {

// WCAG 2's relative luminance of an sRGB colour, and the contrast ratio of
// two colours: (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double Luminance(const QColor& Colour) {
    const auto linear = [](double Channel) {
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) + 0.0722 * linear(Colour.blueF());
}

double Contrast(const QColor& First, const QColor& Second) {
    const double A = Luminance(First);
    const double B = Luminance(Second);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

}  // namespace

QColor FillColour(TColor Color) {
    if (Color == clWhite && DarkPalette()) return QApplication::palette().color(QPalette::Base);
    return ToQColor(Color);
}

QColor TextColour(TColor Color, const QColor& Background) {
    const QColor Original = ToQColor(Color);
    if (!DarkPalette()) return Original;
    // Mixed a twentieth at a time with white on a dark fill, with black on a
    // light one: either end stands out from the fill by more than 4.5.
    const double Towards = Luminance(Background) < 0.18 ? 1.0 : 0.0;
    QColor Colour = Original;
    for (int Step = 1; Step <= 20 && Contrast(Colour, Background) < LegibleContrast; ++Step) {
        const double Share = Step / 20.0;
        const auto mix = [&](double Channel) { return static_cast<float>(Channel + (Towards - Channel) * Share); };
        Colour = QColor::fromRgbF(mix(Original.redF()), mix(Original.greenF()), mix(Original.blueF()));
    }
    return Colour;
}

QFont ToQFont(const TFont& Font) {
    QFont font;
    if (Font.HasName()) {
        QStringList faces{ToQString(Font.Name())};
        faces.append(KoreanFallbackFaces());
        font.setFamilies(faces);
    }
    // A negative height is the character height in pixels; a positive one
    // counts the internal leading too, which Qt has no notion of.
    if (Font.HasHeight() && Font.Height() != 0) font.setPixelSize(Font.Height() < 0 ? -Font.Height() : Font.Height());
    return font;
}

}  // namespace velmaro::toolkit
