// convert, saju and ics run as processes: standard input and its line ends,
// closed standard descriptors, the exit statuses, what goes to which stream,
// and JSON text as UTF-8 in every command.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "commands.h"
#include "process_runner.h"
#include "standard_descriptors.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;
using testing::RunOptions;

size_t LineCount(const std::string& Text) { return static_cast<size_t>(std::count(Text.begin(), Text.end(), '\n')); }

void ExpectUsageFailure(const ProcessResult& Result, const std::string& MessagePart) {
    EXPECT_EQ(Result.ExitStatus, 2);
    EXPECT_EQ(Result.Out, "");
    EXPECT_EQ(LineCount(Result.Err), 1u) << Result.Err;
    EXPECT_EQ(Result.Err.rfind("velmaro-cli: ", 0), 0u) << Result.Err;
    EXPECT_NE(Result.Err.find(MessagePart), std::string::npos) << Result.Err;
}

TEST(BatchProcess, ConvertReadsStandardInput) {
    const ProcessResult result =
        RunCli({"convert", "--classic"}, RunOptions{{"VELMARO_MODEL"}, "2024-02-10\r\n\r\n2023-03-22\r\n"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, "2024-02-10\t2024-01-01\tnormal\tclassic\n2023-03-22\t2023-02-01\tleap\tclassic\n");
}

TEST(BatchProcess, ConvertFailsWithStatusOneAfterEveryLine) {
    const ProcessResult result = RunCli({"convert", "--json"}, RunOptions{{"VELMARO_MODEL"}, "bad\n2024-02-10\n"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "");
    ASSERT_EQ(LineCount(result.Out), 2u) << result.Out;
    EXPECT_TRUE(nlohmann::json::parse(result.Out.substr(0, result.Out.find('\n'))).contains("error"));
}

// 200,000 lines in, 200,000 lines out, in order.
TEST(BatchProcess, ConvertAnswersEveryLineOfALargeInput) {
    std::string input;
    for (int i = 0; i < 200000; ++i)
        input += std::to_string(1900 + i % 150) + "-" + std::to_string(1 + i % 12) + "-" + std::to_string(1 + i % 28) + "\n";
    const ProcessResult result = RunCli({"convert", "--precise"}, RunOptions{{}, input});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(LineCount(result.Out), 200000u);
    // The last input line is number 199,999: 1900 + 199999 % 150 = 1949, month 8, day 24.
    EXPECT_NE(result.Out.rfind("\n1949-8-24\t"), std::string::npos);
    EXPECT_EQ(result.Out.rfind("\n1949-8-24\t"), result.Out.rfind('\n', result.Out.size() - 2));
    EXPECT_EQ(result.Out.substr(0, result.Out.find('\t')), "1900-1-1");
}

// Started with standard input closed, the batch commands say so in one line
// with status 1 (the ephemeris file they open must not be read as their
// input); with their dates in the arguments, or with other descriptors
// closed, they answer as ever; a closed output is a failure with its reason.
TEST(BatchProcess, ClosedStandardDescriptorsAreNeitherReadNorTakenByFiles) {
    const std::string convertOut = "2024-02-10\t2024-01-01\tnormal\tprecise\n";
    const std::string sajuOut = RunCli({"saju", "--precise"}, RunOptions{{}, "1990-05-15 14:30 f\n"}).Out;
    ASSERT_NE(sajuOut.find("1990-05-15 14:30 f\t"), std::string::npos) << sajuOut;
    const std::string closedInput = "velmaro-cli: cannot read the input: standard input is closed\n";
    const struct {
        std::vector<std::string> Args;
        std::vector<int> Closed;
        int Status;
        std::string Out, Err;
    } cases[] = {
        {{"convert", "--precise"}, {0}, 1, "", closedInput},
        {{"convert", "--classic", "--json"}, {0}, 1, "", closedInput},
        {{"convert", "--precise", "--to-solar"}, {0, 2}, 1, "", ""},
        {{"saju"}, {0}, 1, "", closedInput},
        {{"saju", "--json"}, {0}, 1, "", closedInput},
        {{"convert", "--precise", "2024-02-10"}, {0}, 0, convertOut, ""},
        {{"convert", "--precise", "2024-02-10"}, {0, 2}, 0, convertOut, ""},
        {{"convert", "--precise", "2024-02-10"}, {1}, 1, "", "velmaro-cli: cannot write the output: Bad file descriptor\n"},
        {{"day", "2024-02-10", "--precise", "--json"}, {1}, 1, "", "velmaro-cli: cannot write the output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const std::string& arg : c.Args) name += arg + " ";
        for (const int closed : c.Closed) name += "<" + std::to_string(closed) + "&- ";
        SCOPED_TRACE(name);
        const ProcessResult result = RunCli(c.Args, RunOptions{{}, "", c.Closed});
        EXPECT_EQ(result.ExitStatus, c.Status);
        EXPECT_EQ(result.Out, c.Out);
        EXPECT_EQ(result.Err, c.Err);
    }
    // Input, output and error all closed: the run fails.
    EXPECT_EQ(RunCli({"convert", "--precise"}, RunOptions{{}, "", {0, 1, 2}}).ExitStatus, 1);
}

// A closed standard descriptor is opened on /dev/null in the direction it
// cannot be used in: reading or writing it still fails as while it was
// closed, and the next file opened gets a number above it.
TEST(StandardDescriptors, ClosedOnesAreTakenButStillFail) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(STDIN_FILENO);
        ::close(STDERR_FILENO);
        const ClosedDescriptors closed = OpenClosedStandardDescriptors();
        int wrong = closed.Input && !closed.Output && closed.Error && closed.Opened ? 0 : 1;
        const int next = ::open("/dev/null", O_RDONLY);
        if (next <= STDERR_FILENO) wrong |= 2;
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) != -1 || errno != EBADF) wrong |= 4;
        if (::write(STDERR_FILENO, "x", 1) != -1 || errno != EBADF) wrong |= 8;
        ::_exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(BatchProcess, MistakesInTheOptionsWriteNothing) {
    const struct {
        std::vector<std::string> Args;
        std::vector<std::string> Environment;
        std::string Message;
    } cases[] = {
        {{"convert", "--to-lunar", "--to-solar"}, {}, "excludes"},
        {{"convert", "--leap", "2024-1-1"}, {}, "--leap requires --to-solar"},
        {{"convert", "--bogus"}, {}, "--bogus"},
        {{"convert", "--precise", "--classic"}, {}, "excludes"},
        {{"convert", "2024-1-1"}, {"VELMARO_MODEL=exact"}, "VELMARO_MODEL"},
        {{"convert", "--precise", "2024-1-1"}, {"VELMARO_EPHEMERIS_PATH=/nonexistent/ephe"}, "/nonexistent/ephe"},
        {{"ics", "--lunar", "3-15", "--summary", "x", "--from", "2024"}, {}, "--to is required"},
        {{"ics", "--lunar", "3-32", "--summary", "x", "--from", "2024", "--to", "2025"}, {}, "lunar day 32"},
        {{"ics", "--lunar", "3-15", "--summary", "x", "--from", "2025", "--to", "2024"}, {}, "after --to"},
        {{"ics", "--lunar", "3-15", "--summary", "a\tb", "--from", "2024", "--to", "2025"}, {}, "control character"},
        {{"ics", "--lunar", "3-15", "--from", "2024", "--to", "2025"}, {}, "--summary"},
        {{"ics", "--holidays", "--from", "2024", "--to", "2025"}, {"SOURCE_DATE_EPOCH=-1"}, "SOURCE_DATE_EPOCH"},
        {{"ics", "--holidays", "--from", "2100", "--to", "2101"}, {}, "1949 to 2100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
        ExpectUsageFailure(RunCli(c.Args, RunOptions{c.Environment, "2024-02-10\n"}), c.Message);
    }
}

TEST(BatchProcess, IcsWritesACalendar) {
    const ProcessResult result =
        RunCli({"ics", "--lunar", "-3-1", "--summary", "x", "--from", "-5", "--to", "5"}, RunOptions{{}, ""});
    ExpectUsageFailure(result, "invalid lunar date");
    const ProcessResult calendar = RunCli({"ics", "--lunar", "1-1", "--summary", "설", "--from", "2024", "--to", "2026"},
                                          RunOptions{{"SOURCE_DATE_EPOCH=0"}, ""});
    EXPECT_EQ(calendar.ExitStatus, 0);
    EXPECT_EQ(calendar.Err, "");
    EXPECT_EQ(calendar.Out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_TRUE(calendar.Out.ends_with("END:VCALENDAR\r\n"));
    EXPECT_NE(calendar.Out.find("DTSTART;VALUE=DATE:20240210\r\n"), std::string::npos);
    EXPECT_NE(calendar.Out.find("DTSTAMP:19700101T000000Z\r\n"), std::string::npos);
}

TEST(BatchProcess, HelpDocumentsTheNewCommands) {
    const ProcessResult help = RunCli({"--help"});
    for (const char* word : {"convert", "ics"}) EXPECT_NE(help.Out.find(word), std::string::npos) << word;
    const ProcessResult convert = RunCli({"convert", "--help"});
    for (const char* word : {"--to-lunar", "--to-solar", "--leap", "--json", "blank lines", "CRLF", "1000 bytes",
                             "U+FFFD", "Exit status"})
        EXPECT_NE(convert.Out.find(word), std::string::npos) << word;
    const ProcessResult ics = RunCli({"ics", "--help"});
    for (const char* word : {"--lunar", "--summary", "--holidays", "--from", "--to", "3-15L", "day 29", "ordinary month",
                             "SOURCE_DATE_EPOCH", "UID"})
        EXPECT_NE(ics.Out.find(word), std::string::npos) << word;
}

// Korean and Hanja come out as UTF-8, never as \u escapes, in every command
// that writes JSON.
TEST(BatchProcess, JsonTextIsUtf8) {
    const struct {
        std::vector<std::string> Args;
        std::vector<std::string> Words;
    } cases[] = {
        {{"day", "2024-02-10", "--json", "--classic"}, {"토요일", "甲辰", "입춘", "설날"}},
        {{"day", "2024-02-10", "--json", "--precise"}, {"토요일", "甲辰", "설날"}},
        {{"month", "2024", "2", "--json"}, {"甲辰", "설날"}},
        {{"holidays", "2025", "--json"}, {"설날", "3ㆍ1절"}},
        {{"solar", "2024-1-1", "--json"}, {}},
        {{"convert", "--json", "2024-02-10", "음력"}, {"음력"}},
    };
    for (const auto& c : cases) {
        const ProcessResult result = RunCli(c.Args, RunOptions{{"VELMARO_MODEL"}, ""});
        EXPECT_LE(result.ExitStatus, 1) << c.Args[0];
        EXPECT_EQ(result.Out.find("\\u"), std::string::npos) << c.Args[0];
        for (const std::string& word : c.Words) EXPECT_NE(result.Out.find(word), std::string::npos) << word;
        size_t from = 0;
        for (size_t end; (end = result.Out.find('\n', from)) != std::string::npos; from = end + 1)
            EXPECT_TRUE(nlohmann::json::accept(result.Out.substr(from, end - from))) << result.Out.substr(from, end - from);
    }
}

// An output that takes nothing, like a full disk.
class FullDisk final : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Output that cannot be written ends with status 1 and says so, in every
// command that writes its result.
TEST(BatchProcess, AnOutputThatCannotBeWrittenIsNoSuccess) {
    const std::vector<std::vector<const char*>> commands{
        {"velmaro-cli", "convert", "2024-02-10"},
        {"velmaro-cli", "ics", "--holidays", "--from", "2024", "--to", "2024"},
        {"velmaro-cli", "day", "2024-02-10"},
    };
    for (const auto& args : commands) {
        FullDisk full;
        std::ostream out(&full);
        std::ostringstream err;
        StringSource input("");
        EXPECT_EQ(RunCommandLine(static_cast<int>(args.size()), args.data(), input, out, err, false), 1) << args[1];
        // The reason: here the stream's own failure, which the system did not report.
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("velmaro-cli: cannot write the output: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
}  // namespace velmaro::cli
