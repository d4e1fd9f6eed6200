// Lines of text read from a stream of bytes in constant memory, however long
// the stream and its lines are.
//
// A line ends at LF, at CRLF or at a CR alone (the line end of old Macintosh
// files), and the last line needs none. A UTF-8 byte-order mark at the start
// of the stream is skipped. A line longer than the reader's limit is kept only
// up to the limit, its length still counted, so that it can be reported.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::cli {

// Where the bytes come from: standard input in the program, a string in the
// tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads at most Size bytes into Buffer, waiting only until there are some;
    // 0 at the end of the input. Throws StreamError when reading fails.
    virtual size_t Read(char* Buffer, size_t Size) = 0;
};

// Reading the input or writing the output failed (the end of the input is
// no error).
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An open file descriptor, read with read(2): a terminal gives a line as soon
// as it is typed, a pipe what has arrived.
class FileDescriptorSource final : public ByteSource {
public:
    explicit FileDescriptorSource(int Descriptor) : descriptor_(Descriptor) {}
    size_t Read(char* Buffer, size_t Size) override;

private:
    int descriptor_;
};

// Standard input that was closed when the program started (OpenClosedStandardDescriptors):
// reading it is an error, not an empty input.
class ClosedInputSource final : public ByteSource {
public:
    size_t Read(char* Buffer, size_t Size) override;
};

// A string, handed out at most ChunkSize bytes a read (so tests can split it
// anywhere).
class StringSource final : public ByteSource {
public:
    explicit StringSource(std::string Text, size_t ChunkSize = 65536)
        : text_(std::move(Text)), chunk_(ChunkSize == 0 ? 1 : ChunkSize) {}
    size_t Read(char* Buffer, size_t Size) override;

private:
    std::string text_;
    size_t chunk_;
    size_t next_ = 0;
};

struct InputLine {
    std::string_view Text;  // without its line end; at most the limit's bytes
    size_t Length = 0;      // the whole line's bytes (more than Text's when it is too long)
    bool TooLong() const { return Length > Text.size(); }
};

class LineReader {
public:
    static constexpr size_t BlockSize = 65536;

    // MaxLength: the longest line kept whole (at most BlockSize). BeforeWaiting
    // is called whenever the reader is about to ask the source for more bytes,
    // which may wait: the moment to hand on what the lines so far produced.
    LineReader(ByteSource& Source, size_t MaxLength, std::function<void()> BeforeWaiting = {});

    // The next line, valid until the next call; false at the end of the input.
    bool Next(InputLine& Line);

    // The bytes read but not yet taken, from the start of a line, for a
    // caller that takes whole lines of them itself (with their line ends);
    // none before the first line (a byte-order mark is skipped by Next).
    // Valid until the next call.
    std::string_view Buffered();
    // Marks Count bytes of Buffered() as taken: whole lines with their ends.
    void Consume(size_t Count) { begin_ += Count; }

private:
    // Reads more after the unread bytes; false at the end of the input.
    bool Fill();
    // Skips the rest of a line longer than the limit, counting its bytes.
    void SkipLongLine(InputLine& Line);
    // Skips a byte-order mark at the start and the LF of a CRLF whose CR ended
    // the last line; false at the end of the input.
    bool SkipBeforeLine();

    ByteSource& source_;
    size_t maxLength_;
    std::function<void()> beforeWaiting_;
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;  // the unread bytes
    bool ended_ = false;
    bool atStart_ = true;
    bool afterCarriageReturn_ = false;  // the last line ended at a CR
    std::string longLine_;  // the kept start of a line longer than the limit
};

}  // namespace velmaro::cli
