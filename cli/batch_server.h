// The line server of the batch commands (convert, saju and those to come):
// the lines of standard input (or of the arguments) read in constant memory,
// each answered by the command's function for one line, the answers gathered
// in blocks and handed on when a block is full and whenever the input is
// about to be waited for, so that a person typing at a terminal sees each
// answer at once. The server refuses the lines no command can answer (too
// long, not UTF-8), skips blank ones, and writes the parts every command's
// lines share: the input echoed safely and the error line.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"

namespace velmaro::cli {

// What a command's lines are.
struct BatchFormat {
    size_t LongestLine = 0;   // the longest line read as one; a longer one is an error line
    std::string_view What;    // what a line holds, for that error: "a date", "a birth"
    bool Json = false;        // JSON Lines instead of tab-separated columns
    std::string_view Model;   // the model named by the lines refused before any answer
};

class BatchServer;

// A line that is neither blank nor refused, as the command's answer sees it,
// with the parts of an output line every command writes alike.
class BatchLine {
public:
    const InputLine& Input() const { return input_; }  // as read (UTF-8, at most the longest line)
    std::string_view Text() const { return text_; }     // without the blanks around it
    // Printable ASCII alone (no '"' or '\'): echoed as it is, in either format.
    bool Plain() const { return plain_; }

    // Appends the start of the line's answer: the input and a tab, or with
    // JSON {"model":"MODEL","input":"..." (the answer goes on with ,"key":).
    void Begin(std::string& Out, std::string_view Model) const;
    // Appends the line's error line in place of an answer; false, the
    // answer's outcome.
    bool Fail(std::string& Out, std::string_view Model, std::string_view Message) const;

private:
    friend class BatchServer;
    BatchLine(BatchServer& Server, const InputLine& Input, std::string_view Text, bool Plain)
        : server_(Server), input_(Input), text_(Text), plain_(Plain) {}

    BatchServer& server_;
    const InputLine& input_;
    std::string_view text_;
    bool plain_;
};

class BatchServer {
public:
    // Output is handed on in blocks of about this size.
    static constexpr size_t OutputBlock = 64 * 1024;

    // Appends the output line(s) of one line; false when the line failed
    // (its output an error line, BatchLine::Fail).
    using Answer = std::function<bool(const BatchLine& Line, std::string& Out)>;
    // A command's quick path: answers the whole lines at the start of Bytes
    // that it can answer at once (each with its line end) straight into Out,
    // until a line of another kind or Out holds a block; the bytes taken.
    // The lines it leaves go to Answer.
    using QuickAnswer = std::function<size_t(std::string_view Bytes, std::string& Out)>;

    BatchServer(const BatchFormat& Format, Answer AnswerLine, QuickAnswer QuickLines = {});

    // Answers every line of Input, writing to Out as it goes. The status: 0,
    // or 1 when a line failed. Throws StreamError when the input cannot be
    // read (after writing the answers so far) or Out cannot be written.
    int Serve(ByteSource& Input, std::ostream& Out);
    // The same for lines given whole, as a command's arguments.
    int Serve(const std::vector<std::string>& Lines, std::ostream& Out);

    // One line's output appended to Out (none for a blank line); false when
    // the line failed.
    bool AnswerLine(const InputLine& Line, std::string& Out);

private:
    friend class BatchLine;
    class Output;

    // (Plain: the line is printable ASCII alone, and not too long.)
    void Begin(const InputLine& Line, bool Plain, std::string_view Model, std::string& Out);
    bool Fail(const InputLine& Line, bool Plain, std::string_view Model, std::string_view Message, std::string& Out);

    BatchFormat format_;
    Answer answer_;
    QuickAnswer quick_;
    std::string scratch_;
};

}  // namespace velmaro::cli
