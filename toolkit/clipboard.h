// The desktop's clipboard, for text.
#pragma once

#include <string>

namespace velmaro::toolkit {

// Puts Text on the clipboard (UTF-8; line breaks as they are).
void SetClipboardText(const std::string& Text);
// The clipboard's text, empty when it holds none.
std::string ClipboardText();

}  // namespace velmaro::toolkit
