// velmaro --pdf FILE YEAR [MONTH]: the wall calendar written into a PDF
// file with no window shown.
#pragma once

#include <string>

#include "command_line.h"

namespace velmaro {

// Writes the PDF of Request in Model (classic unless asked): status 0, or
// the problem on standard error and status 2 for a year outside the model,
// 1 for a file that could not be written or a missing ephemeris. Needs the
// application started (any platform, offscreen too).
int WritePdfCommand(const CommandLine::PdfRequest& Request, std::optional<ModelKind> Kind);

}  // namespace velmaro
