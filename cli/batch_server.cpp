#include "batch_server.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "text.h"
#include "utf8_text.h"

namespace velmaro::cli {
namespace {

// Printable ASCII alone needs no repair and no escape.
bool IsPlainAscii(std::string_view Text) {
    for (const char c : Text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

}  // namespace

void BatchLine::Begin(std::string& Out, std::string_view Model) const { server_.Begin(input_, plain_, Model, Out); }

bool BatchLine::Fail(std::string& Out, std::string_view Model, std::string_view Message) const {
    return server_.Fail(input_, plain_, Model, Message, Out);
}

// The block of answers on its way to the output stream, and the reason the
// system gave when the stream first failed.
class BatchServer::Output {
public:
    explicit Output(std::ostream& Out) : out_(Out) { Block.reserve(OutputBlock + 16 * 1024); }

    std::string Block;
    bool Full() const { return Block.size() >= OutputBlock; }

    // Writes the block; with Flush also what the stream's own buffer keeps
    // (before the input is waited for, and at the end).
    void HandOn(bool Flush) {
        errno = 0;
        if (!Block.empty()) out_.write(Block.data(), static_cast<std::streamsize>(Block.size()));
        if (Flush) out_.flush();
        if (!out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
        Block.clear();
    }

    // Hands on the rest; a failed output is no success.
    void Finish() {
        HandOn(true);
        if (!out_)
            throw StreamError(std::string("cannot write the output: ") +
                              std::strerror(writeError_ != 0 ? writeError_ : EIO));
    }

private:
    std::ostream& out_;
    int writeError_ = 0;
};

BatchServer::BatchServer(const BatchFormat& Format, Answer AnswerLine, QuickAnswer QuickLines)
    : format_(Format), answer_(std::move(AnswerLine)), quick_(std::move(QuickLines)) {
    scratch_.reserve(4 * format_.LongestLine + 16);
}

int BatchServer::Serve(ByteSource& Input, std::ostream& Out) {
    Output output(Out);
    LineReader reader(Input, format_.LongestLine, [&] { output.HandOn(true); });
    bool failed = false;
    try {
        InputLine line;
        for (;;) {
            if (quick_) {
                // The lines the command answers at once, taken together; then
                // the next line of another kind.
                reader.Consume(quick_(reader.Buffered(), output.Block));
                if (output.Full()) {
                    output.HandOn(false);
                    continue;
                }
            }
            if (!reader.Next(line)) break;
            failed = !AnswerLine(line, output.Block) || failed;
            // A full block is written without a flush: the stream's own
            // buffer keeps what it will.
            if (output.Full()) output.HandOn(false);
        }
    } catch (...) {
        // The input failed (or the model under the answers): the answers so
        // far are not lost.
        output.HandOn(true);
        throw;
    }
    output.Finish();
    return failed ? 1 : 0;
}

int BatchServer::Serve(const std::vector<std::string>& Lines, std::ostream& Out) {
    Output output(Out);
    bool failed = false;
    for (const std::string& text : Lines) {
        // (One with a line break in it is a line all the same.)
        const InputLine line{std::string_view(text).substr(0, format_.LongestLine), text.size()};
        failed = !AnswerLine(line, output.Block) || failed;
        if (output.Full()) output.HandOn(false);
    }
    output.Finish();
    return failed ? 1 : 0;
}

bool BatchServer::AnswerLine(const InputLine& Line, std::string& Out) {
    if (Line.TooLong())
        return Fail(Line, false, format_.Model,
                    "line of " + std::to_string(Line.Length) + " bytes is longer than the " +
                        std::to_string(format_.LongestLine) + " bytes " + std::string(format_.What) + " may take",
                    Out);
    const std::string_view text = WithoutBlanks(Line.Text);
    if (text.empty()) return true;
    const bool plain = IsPlainAscii(Line.Text);
    if (!plain && !IsValidUtf8(Line.Text)) return Fail(Line, false, format_.Model, "line is not UTF-8 text", Out);
    return answer_(BatchLine(*this, Line, text, plain), Out);
}

// The input as given, safe to print: invalid bytes (and in plain output the
// control characters) become U+FFFD; a line cut at the limit ends in "…".
void BatchServer::Begin(const InputLine& Line, bool Plain, std::string_view Model, std::string& Out) {
    std::string_view input = Line.Text;
    if (!Plain) {
        scratch_.clear();
        AppendRepairedUtf8(scratch_, Line.TooLong() ? WithoutCutCharacter(Line.Text) : Line.Text, !format_.Json);
        if (Line.TooLong()) scratch_ += "\xE2\x80\xA6";
        input = scratch_;
    }
    if (!format_.Json) {
        Out += input;
        Out += '\t';
        return;
    }
    Out += "{\"model\":\"";
    Out += Model;
    Out += "\",\"input\":";
    if (Plain) {
        Out += '"';
        Out += input;
        Out += '"';
    } else {
        AppendJsonString(Out, input);
    }
}

bool BatchServer::Fail(const InputLine& Line, bool Plain, std::string_view Model, std::string_view Message,
                       std::string& Out) {
    Begin(Line, Plain, Model, Out);
    if (format_.Json) {
        Out += ",\"error\":";
        scratch_.clear();
        AppendRepairedUtf8(scratch_, Message, false);
        AppendJsonString(Out, scratch_);
        Out += "}\n";
    } else {
        Out += "error: ";
        AppendRepairedUtf8(Out, Message, true);
        Out += '\n';
    }
    return false;
}

}  // namespace velmaro::cli
