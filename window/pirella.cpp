// Velmaro's entry block: read the command line, start the application, build
// the main window, run the message loop until the window closes.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "application.h"
#include "command_line.h"
#include "pdf_command.h"
#include "pirella_f.h"
#include "standard_descriptors.h"
#include "velmaro_version.h"

namespace {

// The help or the version on standard output; a failed write (a full disk, a
// closed pipe) is said on standard error with its reason, and is status 1.
int Printed(const std::string& Text) {
    std::cout << Text << std::flush;
    if (std::cout) return 0;
    const int Error = errno;
    std::cerr << "velmaro: cannot write to standard output: " << std::strerror(Error != 0 ? Error : EIO) << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is opened: neither the settings file nor an ephemeris
    // file may take a closed standard descriptor's number (and receive the
    // messages meant for standard error).
    if (!velmaro::OpenClosedStandardDescriptors().Opened) {
        std::cerr << "velmaro: cannot open /dev/null in place of a closed standard descriptor\n";
        return 1;
    }
    using velmaro::CommandLine;
    using velmaro::toolkit::Application;
    const CommandLine Line = velmaro::ReadCommandLine(std::vector<std::string>(argv, argv + argc));
    switch (Line.What) {
        case CommandLine::Action::ShowHelp: return Printed(velmaro::UsageText());
        case CommandLine::Action::ShowVersion: return Printed(velmaro::VersionText());
        case CommandLine::Action::Refuse: std::cerr << Line.Error << "\n"; return 2;
        case CommandLine::Action::WritePdf: break;
        case CommandLine::Action::RunWindow: break;
    }
    if (Line.What == CommandLine::Action::WritePdf) {
        // No window: Qt draws the pages offscreen unless a platform is named.
        std::vector<std::string> Arguments = Line.QtArguments;
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) Arguments.insert(Arguments.end(), {"-platform", "offscreen"});
        Application.Initialize(Arguments);
        const int Status = velmaro::WritePdfCommand(*Line.Pdf, Line.Model);
        Application.Terminate();
        return Status;
    }
    // Qt would abort with a message of its own (and a core dump).
    if (!Application.DisplayAvailable(Line.QtArguments)) {
        std::cerr << "velmaro: no display; set DISPLAY or QT_QPA_PLATFORM (such as QT_QPA_PLATFORM=offscreen)\n";
        return 2;
    }
    velmaro::TForm1::ModelOption = Line.Model;
    try {
        Application.SetDesktopEntry(velmaro::DesktopEntryName);
        Application.Initialize(Line.QtArguments);
        Application.CreateForm(velmaro::Form1);
        Application.Run();
    } catch (...) {
        // The window could not be built: say why, and do not start.
        Application.HandleException(nullptr);
        return 1;
    }
    return 0;
}
