#include "command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "velmaro_version.h"

namespace velmaro {
namespace {

constexpr const char* ProgramName = "velmaro";

// Qt's own options that the program passes on (QGuiApplication, QApplication
// and the X11 platform), each spelt with one dash or two; a value follows as
// the next argument, or for the style options also after "=".
constexpr std::array<std::string_view, 13> QtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "style",    "stylesheet",         "session",       "display", "geometry",        "name"};
constexpr std::array<std::string_view, 2> QtOptionsAfterEquals = {"style=", "stylesheet="};
constexpr std::array<std::string_view, 5> QtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its one or two dashes, or nothing when the
// argument is no option.
std::string_view OptionName(std::string_view Argument) {
    if (Argument.size() < 2 || Argument[0] != '-') return {};
    Argument.remove_prefix(Argument[1] == '-' ? 2 : 1);
    return Argument;
}

template <size_t N>
bool Among(const std::array<std::string_view, N>& Names, std::string_view Name) {
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// A whole decimal number, a sign allowed, within int32_t.
bool ReadNumber(const std::string& Text, int32_t& Value) {
    const char* End = Text.data() + Text.size();
    const char* Start = Text.data() + (!Text.empty() && Text[0] == '+' ? 1 : 0);
    const auto [Stop, Error] = std::from_chars(Start, End, Value);
    return Error == std::errc() && Stop == End && Start != End;
}

CommandLine Refused(std::string Error) {
    CommandLine Line;
    Line.What = CommandLine::Action::Refuse;
    Line.Error = std::string(ProgramName) + ": " + Error;
    return Line;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& Arguments) {
    CommandLine Line;
    Line.QtArguments.push_back(Arguments.empty() ? ProgramName : Arguments.front());
    bool Help = false;
    bool Version = false;
    std::vector<std::string> PageOptions;
    for (size_t Index = 1; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        if (const std::optional<ModelKind> Model = ModelKindOfOption(Argument)) {
            if (Line.Model && *Line.Model != *Model) return Refused(ModelOptionsConflictText());
            Line.Model = Model;
        } else if (Argument == "--help" || Argument == "-h") {
            Help = true;
        } else if (Argument == "--version") {
            Version = true;
        } else if (Argument == "--pdf") {
            if (Line.Pdf) return Refused("option '--pdf' given twice");
            CommandLine::PdfRequest Pdf;
            int32_t Number = 0;
            if (Index + 2 >= Arguments.size() || Arguments[Index + 1].empty())
                return Refused("option '--pdf' needs a file and a year: --pdf FILE YEAR [MONTH]");
            Pdf.Path = Arguments[++Index];
            if (!ReadNumber(Arguments[++Index], Number)) return Refused("'" + Arguments[Index] + "' is no year");
            Pdf.Year = Number;
            if (Index + 1 < Arguments.size() && ReadNumber(Arguments[Index + 1], Number)) {
                if (Number < 1 || Number > 12) return Refused("month " + Arguments[Index + 1] + " is not 1 to 12");
                Pdf.Month = static_cast<int16_t>(Number);
                ++Index;
            }
            Line.Pdf = Pdf;
        } else if (Argument == "--paper") {
            if (Index + 1 == Arguments.size()) return Refused("option '--paper' needs a value: A4 or A3");
            const std::string& Paper = Arguments[++Index];
            if (Paper != "A4" && Paper != "a4" && Paper != "A3" && Paper != "a3")
                return Refused("paper '" + Paper + "' is neither A4 nor A3");
            PageOptions.push_back(Paper == "A3" || Paper == "a3" ? "--paper A3" : "--paper A4");
        } else if (Argument == "--landscape" || Argument == "--one-page") {
            PageOptions.push_back(Argument);
        } else if (const std::string_view Name = OptionName(Argument); Among(QtOptionsWithValue, Name)) {
            if (Index + 1 == Arguments.size()) return Refused("option '" + Argument + "' needs a value");
            Line.QtArguments.push_back(Argument);
            Line.QtArguments.push_back(Arguments[++Index]);
        } else if (Among(QtFlags, Name) || Among(QtOptionsAfterEquals, Name.substr(0, Name.find('=') + 1))) {
            Line.QtArguments.push_back(Argument);
        } else if (!Name.empty()) {
            return Refused("unknown option '" + Argument + "' (velmaro --help lists the options)");
        } else {
            return Refused("unexpected argument '" + Argument + "' (velmaro --help lists the options)");
        }
    }
    for (const std::string& Option : PageOptions) {
        if (!Line.Pdf) return Refused("option '" + Option.substr(0, Option.find(' ')) + "' goes with --pdf");
        Line.Pdf->A3 = Line.Pdf->A3 || Option == "--paper A3";
        if (Option == "--landscape") Line.Pdf->Landscape = true;
        if (Option == "--one-page") Line.Pdf->OnePage = true;
    }
    if (Help) Line.What = CommandLine::Action::ShowHelp;
    else if (Version) Line.What = CommandLine::Action::ShowVersion;
    else if (Line.Pdf) Line.What = CommandLine::Action::WritePdf;
    return Line;
}

namespace {

// The model options, newest model first: "--precise | --classic".
std::string ModelOptionsLine() {
    std::string Line;
    const std::vector<ModelKind>& Kinds = ModelKinds();
    for (auto Kind = Kinds.rbegin(); Kind != Kinds.rend(); ++Kind) {
        if (!Line.empty()) Line += " | ";
        Line += std::string("--") + ModelName(*Kind);
    }
    return Line;
}

// One option of the usage: its name in a column of 14, its words wrapped
// at 78 columns below one another.
std::string OptionLines(const std::string& Name, const std::string& Words) {
    constexpr size_t Column = 14;
    constexpr size_t Width = 78;
    std::string Lines = "  " + Name;
    Lines.append(Column > Lines.size() + 1 ? Column - Lines.size() : 1, ' ');
    size_t LineStart = 0;
    size_t Start = 0;
    while (Start < Words.size()) {
        size_t End = Words.find(' ', Start);
        if (End == std::string::npos) End = Words.size();
        const std::string Word = Words.substr(Start, End - Start);
        const size_t Used = Lines.size() - LineStart;
        if (Used > Column && Used + 1 + Word.size() > Width) {
            LineStart = Lines.size() + 1;
            Lines += "\n" + std::string(Column, ' ');
        } else if (Used > Column) {
            Lines += ' ';
        }
        Lines += Word;
        Start = End + 1;
    }
    return Lines + "\n";
}

}  // namespace

std::string UsageText() {
    std::string Options;
    const std::vector<ModelKind>& Kinds = ModelKinds();
    for (auto Kind = Kinds.rbegin(); Kind != Kinds.rend(); ++Kind) {
        const CalendarModel& Model = ModelOfKind(*Kind);
        Options += OptionLines(std::string("--") + ModelName(*Kind),
                               std::string("compute with ") + ModelSummary(*Kind) + " (years " +
                                   std::to_string(Model.FirstYear()) + " to " + std::to_string(Model.LastYear()) +
                                   ")");
    }
    return "Usage: velmaro [" + ModelOptionsLine() +
           "] [QT OPTIONS]\n"
           "       velmaro --pdf FILE YEAR [MONTH] [" + ModelOptionsLine() +
           "] [--paper A4|A3] [--landscape] [--one-page]\n"
           "       velmaro --help | --version\n"
           "\n"
           "Velmaro, the Korean perpetual calendar, in a window.\n"
           "\n" +
           Options +
           OptionLines("--pdf FILE YEAR [MONTH]",
                       "write the wall calendar of a month (one page), or of a year (a cover and twelve months), "
                       "into the PDF file FILE, without a window") +
           OptionLines("--paper A4|A3", "the paper of the PDF's pages (A4 unless)") +
           OptionLines("--landscape", "pages across, not upright") +
           OptionLines("--one-page", "a year's twelve months on one page") + OptionLines("--help", "show this text") +
           OptionLines("--version", "show the version and the licences") +
           "\n"
           "The model chosen here, or in the window's menu (a right click on the window),\n"
           "is remembered for the next start. Qt's own options (-platform, -style,\n"
           "-display, ...) are passed on to Qt.\n";
}

std::string VersionText() {
    return std::string(ProgramName) + " " + VersionNumber + "\n" +
           "Velmaro is licensed under AGPL-3.0-or-later; its precise model uses the Swiss Ephemeris " +
           EphemerisLibraryVersion() + " (AGPL-3.0).\n";
}

}  // namespace velmaro
