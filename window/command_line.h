// The window program's command line: velmaro [--precise | --classic]
// [Qt's own options], or --pdf FILE YEAR [MONTH] with its page options, or
// --help, or --version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar_model.h"

namespace velmaro {

struct CommandLine {
    enum class Action {
        RunWindow,    // start the window
        ShowHelp,     // the usage on standard output, status 0
        ShowVersion,  // the version and licences on standard output, status 0
        WritePdf,     // the wall calendar of Pdf into a PDF file, no window
        Refuse,       // Error on standard error, status 2, no window
    };
    Action What = Action::RunWindow;
    // The model asked for; none: the one remembered from the last run.
    std::optional<ModelKind> Model;
    // What Qt is handed: the program's name, then Qt's own options with
    // their values, in their order.
    std::vector<std::string> QtArguments;
    // --pdf FILE YEAR [MONTH] [--paper A4|A3] [--landscape] [--one-page].
    struct PdfRequest {
        std::string Path;
        int32_t Year = 0;
        int16_t Month = 0;  // 0: the whole year
        bool A3 = false;
        bool Landscape = false;
        bool OnePage = false;  // a year's twelve months on one page
    };
    std::optional<PdfRequest> Pdf;
    // "velmaro: unknown option '--x'": one line, without its line break.
    std::string Error;
};

// Reads the arguments, the program's name first. A mistake anywhere refuses
// the whole line, before --help and --version are looked at.
CommandLine ReadCommandLine(const std::vector<std::string>& Arguments);

// Each ends with a line break.
std::string UsageText();
std::string VersionText();

}  // namespace velmaro
