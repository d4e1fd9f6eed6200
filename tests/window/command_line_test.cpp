// The window program's command line: the model options, --help, --version,
// Qt's own options passed on, and every other argument refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"

namespace velmaro::testing {
namespace {

using Action = CommandLine::Action;

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    Action action;
    std::optional<ModelKind> model;
    std::vector<std::string> qt;  // after the program's name
    const char* error;            // for Refuse
};

class ReadCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadCommandLineTest, ReadsTheArguments) {
    const LineCase& c = GetParam();
    std::vector<std::string> Arguments{"/usr/bin/velmaro"};
    Arguments.insert(Arguments.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine Line = ReadCommandLine(Arguments);
    EXPECT_EQ(Line.What, c.action);
    if (c.action == Action::Refuse) {
        EXPECT_EQ(Line.Error, c.error);
        return;
    }
    EXPECT_EQ(Line.Model, c.model);
    std::vector<std::string> Qt{"/usr/bin/velmaro"};
    Qt.insert(Qt.end(), c.qt.begin(), c.qt.end());
    EXPECT_EQ(Line.QtArguments, Qt);
    EXPECT_TRUE(Line.Error.empty());
}

const auto Precise = std::optional(ModelKind::Precise);
const auto Classic = std::optional(ModelKind::Classic);
const std::optional<ModelKind> Remembered;

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadCommandLineTest,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::RunWindow, Remembered, {}, ""},
        LineCase{"Precise", {"--precise"}, Action::RunWindow, Precise, {}, ""},
        LineCase{"Classic", {"--classic"}, Action::RunWindow, Classic, {}, ""},
        LineCase{"PreciseTwice", {"--precise", "--precise"}, Action::RunWindow, Precise, {}, ""},
        LineCase{"Help", {"--help"}, Action::ShowHelp, Remembered, {}, ""},
        LineCase{"ShortHelp", {"-h"}, Action::ShowHelp, Remembered, {}, ""},
        LineCase{"Version", {"--version"}, Action::ShowVersion, Remembered, {}, ""},
        LineCase{"HelpBeforeVersion", {"--version", "--help"}, Action::ShowHelp, Remembered, {}, ""},
        LineCase{"QtOptions",
                 {"-platform", "offscreen", "--precise", "--style=x", "-reverse", "--display", ":1"},
                 Action::RunWindow,
                 Precise,
                 {"-platform", "offscreen", "--style=x", "-reverse", "--display", ":1"},
                 ""},
        LineCase{"BothModels", {"--precise", "--classic"}, Action::Refuse, Remembered, {},
                 "velmaro: --precise and --classic exclude each other"},
        LineCase{"Unknown", {"--bogus"}, Action::Refuse, Remembered, {},
                 "velmaro: unknown option '--bogus' (velmaro --help lists the options)"},
        LineCase{"UnknownBeatsHelp", {"--help", "-x"}, Action::Refuse, Remembered, {},
                 "velmaro: unknown option '-x' (velmaro --help lists the options)"},
        LineCase{"ModelWithValue", {"--precise=yes"}, Action::Refuse, Remembered, {},
                 "velmaro: unknown option '--precise=yes' (velmaro --help lists the options)"},
        LineCase{"Positional", {"2024"}, Action::Refuse, Remembered, {},
                 "velmaro: unexpected argument '2024' (velmaro --help lists the options)"},
        LineCase{"LoneDash", {"-"}, Action::Refuse, Remembered, {},
                 "velmaro: unexpected argument '-' (velmaro --help lists the options)"},
        LineCase{"Empty", {""}, Action::Refuse, Remembered, {},
                 "velmaro: unexpected argument '' (velmaro --help lists the options)"},
        LineCase{"QtOptionWithEmptyName", {"--=x"}, Action::Refuse, Remembered, {},
                 "velmaro: unknown option '--=x' (velmaro --help lists the options)"},
        LineCase{"PlatformAfterEquals", {"-platform=offscreen"}, Action::Refuse, Remembered, {},
                 "velmaro: unknown option '-platform=offscreen' (velmaro --help lists the options)"},
        LineCase{"QtOptionWithoutValue", {"--precise", "-platform"}, Action::Refuse, Remembered, {},
                 "velmaro: option '-platform' needs a value"},
        LineCase{"Pdf", {"--pdf", "x.pdf", "2024", "--precise", "--paper", "A3"}, Action::WritePdf, Precise, {}, ""},
        LineCase{"PageOptionWithoutPdf", {"--paper", "A3"}, Action::Refuse, Remembered, {},
                 "velmaro: option '--paper' goes with --pdf"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(CommandLineTexts, UsageAndVersion) {
    EXPECT_THAT(UsageText(), ::testing::StartsWith("Usage: velmaro [--precise | --classic]"));
    EXPECT_THAT(UsageText(), ::testing::HasSubstr("-2999 to 2999"));
    const std::string Version = VersionText();
    EXPECT_THAT(Version, ::testing::StartsWith("velmaro 0.93\n"));
    EXPECT_THAT(Version, ::testing::HasSubstr("AGPL-3.0-or-later"));
    EXPECT_THAT(Version, ::testing::HasSubstr("Swiss Ephemeris " + EphemerisLibraryVersion() + " (AGPL-3.0)"));
    EXPECT_EQ(Version.back(), '\n');
}

// The real program: what it prints where, and its exit status; none of
// these opens a window.
struct RunCase {
    const char* name;
    const char* arguments;
    int status;
    const char* out;  // the start of standard output
    const char* err;  // all of standard error
    const char* environment = "";  // a prefix to the command, such as env -u DISPLAY
};

class ProgramTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ProgramTest, PrintsAndEnds) {
    const RunCase& c = GetParam();
    // A file of the case's own: ctest runs the cases side by side.
    const std::string Err =
        ::testing::TempDir() + "velmaro-stderr-" + c.name + "-" + std::to_string(::getpid()) + ".txt";
    const std::string Command = std::string(c.environment) + VELMARO_PROGRAM + " " + c.arguments + " 2>" + Err;
    FILE* Pipe = ::popen(Command.c_str(), "r");
    ASSERT_NE(Pipe, nullptr);
    std::string Out;
    std::array<char, 512> Buffer{};
    while (const size_t Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) Out.append(Buffer.data(), Read);
    const int Status = ::pclose(Pipe);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), c.status);
    EXPECT_THAT(Out, ::testing::StartsWith(c.out));
    std::string ErrText;
    if (FILE* File = std::fopen(Err.c_str(), "r")) {
        while (const size_t Read = std::fread(Buffer.data(), 1, Buffer.size(), File))
            ErrText.append(Buffer.data(), Read);
        std::fclose(File);
    }
    std::remove(Err.c_str());
    EXPECT_EQ(ErrText, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramTest,
    ::testing::Values(RunCase{"Help", "--help", 0, "Usage: velmaro", ""},
                      RunCase{"Version", "--version", 0,
                              "velmaro 0.93\nVelmaro is licensed under AGPL-3.0-or-later", ""},
                      RunCase{"Unknown", "--bogus", 2, "",
                              "velmaro: unknown option '--bogus' (velmaro --help lists the options)\n"},
                      RunCase{"BothModels", "--classic --precise", 2, "",
                              "velmaro: --precise and --classic exclude each other\n"},
                      RunCase{"Positional", "--precise 2024", 2, "",
                              "velmaro: unexpected argument '2024' (velmaro --help lists the options)\n"},
                      // a full disk is no success, and the reason is said
                      RunCase{"HelpIntoFullDisk", "--help >/dev/full", 1, "",
                              "velmaro: cannot write to standard output: No space left on device\n"},
                      RunCase{"VersionIntoFullDisk", "--version >/dev/full", 1, "",
                              "velmaro: cannot write to standard output: No space left on device\n"},
                      // without a display one line, not Qt's abort
                      RunCase{"NoDisplay", "", 2, "",
                              "velmaro: no display; set DISPLAY or QT_QPA_PLATFORM (such as "
                              "QT_QPA_PLATFORM=offscreen)\n",
                              "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "},
                      RunCase{"NoDisplayPrecise", "--precise", 2, "",
                              "velmaro: no display; set DISPLAY or QT_QPA_PLATFORM (such as "
                              "QT_QPA_PLATFORM=offscreen)\n",
                              "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmaro::testing
