// Inside the toolkit only: the toolkit's colours, fonts and texts in Qt's terms.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "graphics.h"

namespace velmaro::toolkit {

QColor ToQColor(TColor Color);

// The application's palette is a dark one: its window colour is darker than
// mid-grey (a dark desktop theme, or a palette the program was given).
bool DarkPalette();

// The colours a control is filled and written in. Under a light palette they
// are the colours given, exactly. Under a dark one, white fills take the
// palette's base colour (the dark of a text field), and text colours are
// lightened until they stand out from the palette's base and window colours
// by LegibleContrast (WCAG's contrast ratio for normal text) from the fill
// they are written on (darkened instead on a light fill), so the red of a
// holiday and the blue of a new moon stay red and blue, and legible.
QColor FillColour(TColor Color);
QColor TextColour(TColor Color, const QColor& Background);
inline constexpr double LegibleContrast = 4.5;

// The font with only the properties the control set itself, so that Qt takes
// the rest from the parent widget. A named face is followed by Korean faces
// that hold Hangul and Hanja, so the texts render where the face is missing.
QFont ToQFont(const TFont& Font);

inline QString ToQString(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::string FromQString(const QString& Text) { return Text.toStdString(); }

}  // namespace velmaro::toolkit
