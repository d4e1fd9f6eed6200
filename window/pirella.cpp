// Velmaro's entry block: read the command line, start the application, build
// the main window, run the message loop until the window closes.
#include <iostream>
#include <string>
#include <vector>

#include "application.h"
#include "command_line.h"
#include "pirella_f.h"
#include "velmaro_version.h"

int main(int argc, char** argv) {
    using velmaro::CommandLine;
    using velmaro::toolkit::Application;
    const CommandLine Line = velmaro::ReadCommandLine(std::vector<std::string>(argv, argv + argc));
    switch (Line.What) {
        case CommandLine::Action::ShowHelp: std::cout << velmaro::UsageText(); return 0;
        case CommandLine::Action::ShowVersion: std::cout << velmaro::VersionText(); return 0;
        case CommandLine::Action::Refuse: std::cerr << Line.Error << "\n"; return 2;
        case CommandLine::Action::RunWindow: break;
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
