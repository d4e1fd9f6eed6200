#include "qt_convert.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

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
