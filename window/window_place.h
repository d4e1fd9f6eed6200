// The window's size and place, remembered between runs in the settings file
// (window_place_text.h).
#pragma once

#include "forms.h"
#include "window_place_text.h"

namespace velmaro {

// Gives Form the place remembered, if there is one: the size always, the
// place only where the caption bar can be reached on some screen (a screen
// unplugged since leaves the window where it starts). A value that cannot
// be read is warned of and the window starts where it always does; a file
// that cannot be read at all gives nothing (its warning comes with the
// model's).
void RestoreWindowPlace(toolkit::TForm& Form);

// Writes the form's place into a sound settings file when it differs from
// the one there; a damaged or unreadable file is left alone, as the model's
// choice leaves it. A failure to write is warned of.
void RememberWindowPlace(const toolkit::TForm& Form);

}  // namespace velmaro
