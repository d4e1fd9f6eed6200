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

// The font with only the properties the control set itself, so that Qt takes
// the rest from the parent widget. A named face is followed by Korean faces
// that hold Hangul and Hanja, so the texts render where the face is missing.
QFont ToQFont(const TFont& Font);

inline QString ToQString(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::string FromQString(const QString& Text) { return Text.toStdString(); }

}  // namespace velmaro::toolkit
