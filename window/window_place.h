// The main window's size and place, remembered in the settings file when it
// closes and taken again at the next start (the window's first place and size
// until then). A place no screen shows any more, a size below the window's
// smallest, or a settings file that cannot be read or is damaged leave the
// first place; a damaged file is never written.
#pragma once

#include <string>

#include "forms.h"

namespace velmaro {

// WIDTHxHEIGHT+LEFT+TOP of the outer bounds, as X names a geometry: "630x501+373+235".
inline constexpr const char* WindowPlaceKey = "window_place";

void RestoreWindowPlace(toolkit::TForm& Form);
void RememberWindowPlace(const toolkit::TForm& Form);

}  // namespace velmaro
