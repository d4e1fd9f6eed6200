// The batch line server under a command's answer: which lines reach the
// answer, the lines it refuses itself, the echo and error lines, and the
// answers handed on before the input is waited for or when it fails.
#include "batch_server.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmaro::cli {
namespace {

// An answer that notes the texts it was given and answers with their
// lengths: INPUT<TAB>LENGTH, or {"model":"lines","input":...,"length":N}.
struct Lengths {
    bool json = false;
    std::vector<std::string> seen;
    bool Answer(const BatchLine& Line, std::string& Out) {
        seen.emplace_back(Line.Text());
        if (Line.Text() == "fail") return Line.Fail(Out, "lines", "asked to fail");
        Line.Begin(Out, "lines");
        const std::string length = std::to_string(Line.Text().size());
        Out += json ? ",\"length\":" + length + "}\n" : length + "\n";
        return true;
    }
};

BatchServer ServerOf(Lengths& Answer) {
    return BatchServer({8, "a test line", Answer.json, "first"},
                       [&](const BatchLine& Line, std::string& Out) { return Answer.Answer(Line, Out); });
}

struct Served {
    int Status = -1;
    std::string Out;
    std::vector<std::string> Seen;
};

Served Serve(const std::string& Input, bool Json) {
    Lengths answer{Json, {}};
    BatchServer server = ServerOf(answer);
    StringSource source(Input, 3);
    std::ostringstream out;
    Served served;
    served.Status = server.Serve(source, out);
    served.Out = out.str();
    served.Seen = answer.seen;
    return served;
}

struct ServerCase {
    std::string Input;
    bool Json;
    int Status;
    std::string Out;
    std::vector<std::string> Seen;  // the texts the answer was given
};

TEST(BatchServer, RefusesWhatNoAnswerCanTakeAndSkipsBlankLines) {
    const ServerCase cases[] = {
        {"a\n \t\n\n b \r\n", false, 0, "a\t1\n b \t1\n", {"a", "b"}},
        {"123456789\nok\n", false, 1,
         "12345678\xE2\x80\xA6\terror: line of 9 bytes is longer than the 8 bytes a test line may take\nok\t2\n", {"ok"}},
        {"\xFFx\n", false, 1, "\xEF\xBF\xBDx\terror: line is not UTF-8 text\n", {}},
        {"fail\nx\"y\n", false, 1, "fail\terror: asked to fail\nx\"y\t3\n", {"fail", "x\"y"}},
        {"a\tb\n", false, 0, "a\xEF\xBF\xBD" "b\t3\n", {"a\tb"}},
        {"x\"y\n", true, 0, "{\"model\":\"lines\",\"input\":\"x\\\"y\",\"length\":3}\n", {"x\"y"}},
        {"\xFF\n", true, 1, "{\"model\":\"first\",\"input\":\"\xEF\xBF\xBD\",\"error\":\"line is not UTF-8 text\"}\n", {}},
        {"fail", true, 1, "{\"model\":\"lines\",\"input\":\"fail\",\"error\":\"asked to fail\"}\n", {"fail"}},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(c.Input + (c.Json ? " json" : " plain"));
        const Served served = Serve(c.Input, c.Json);
        EXPECT_EQ(served.Status, c.Status);
        EXPECT_EQ(served.Out, c.Out);
        EXPECT_EQ(served.Seen, c.Seen);
    }
}

// A source whose reading fails after some lines.
class FailingSource final : public ByteSource {
public:
    size_t Read(char* Buffer, size_t Size) override {
        if (given_) throw StreamError("cannot read the input: Input/output error");
        given_ = true;
        const std::string lines = "a\nb\n";
        return lines.copy(Buffer, Size);
    }

private:
    bool given_ = false;
};

// The answers to the lines before a failed read are written, then the
// failure goes on to the command line.
TEST(BatchServer, AnswersBeforeAFailedReadAreNotLost) {
    Lengths answer;
    BatchServer server = ServerOf(answer);
    FailingSource source;
    std::ostringstream out;
    EXPECT_THROW(server.Serve(source, out), StreamError);
    EXPECT_EQ(out.str(), "a\t1\nb\t1\n");
}

// Lines given whole, as arguments: each is a line, a line break in it and all.
TEST(BatchServer, ServesLinesGivenWhole) {
    Lengths answer;
    BatchServer server = ServerOf(answer);
    std::ostringstream out;
    EXPECT_EQ(server.Serve(std::vector<std::string>{"a", "b\nc", "", "123456789"}, out), 1);
    EXPECT_EQ(out.str(), "a\t1\nb\xEF\xBF\xBD" "c\t3\n"
                         "12345678\xE2\x80\xA6\terror: line of 9 bytes is longer than the 8 bytes a test line may take\n");
}

}  // namespace
}  // namespace velmaro::cli
