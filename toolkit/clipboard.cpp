#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt_convert.h"

namespace velmaro::toolkit {

void SetClipboardText(const std::string& Text) { QGuiApplication::clipboard()->setText(ToQString(Text)); }

std::string ClipboardText() { return FromQString(QGuiApplication::clipboard()->text()); }

}  // namespace velmaro::toolkit
