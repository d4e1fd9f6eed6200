// Pages on paper or in a PDF file: the page's size and direction, and the
// pages drawn on a TCanvas in points (1/72 inch), the printable area's top
// left corner at 0, 0.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "canvas.h"

namespace velmaro::toolkit {

enum class TPaperSize { A4, A3 };

struct TPageSetup {
    TPaperSize Paper = TPaperSize::A4;
    bool Landscape = false;
};

// Draws page Index (0 first) on Canvas.
using TPageDrawer = std::function<void(TCanvas& Canvas, int Index)>;

// Writes Pages pages to a PDF at Path. The file is written beside Path
// under a temporary name and renamed to Path only when whole, so a failure
// (an unwritable directory, a full disk) leaves no part of it and whatever
// Path held before. Returns the empty string, or the problem in Korean with
// the system's reason.
std::string WritePdf(const std::string& Path, const std::string& Title, const TPageSetup& Setup, int Pages,
                     const TPageDrawer& Draw);

// Qt's print dialog on the paper of Setup; when the user prints, the pages
// go to the printer (or the file) chosen there. False when cancelled.
bool PrintPages(const std::string& Title, const TPageSetup& Setup, int Pages, const TPageDrawer& Draw);

// Qt's dialog asking where to save a PDF, Suggested as its first answer;
// nothing when cancelled. A path without ".pdf" gets it.
std::optional<std::string> AskPdfPath(const std::string& Title, const std::string& Suggested);

}  // namespace velmaro::toolkit
