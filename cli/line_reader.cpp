#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace velmaro::cli {

size_t FileDescriptorSource::Read(char* Buffer, size_t Size) {
    for (;;) {
        const ssize_t count = ::read(descriptor_, Buffer, Size);
        if (count >= 0) return static_cast<size_t>(count);
        if (errno != EINTR) throw StreamError(std::string("cannot read the input: ") + std::strerror(errno));
    }
}

size_t ClosedInputSource::Read(char*, size_t) {
    throw StreamError("cannot read the input: standard input is closed");
}

size_t StringSource::Read(char* Buffer, size_t Size) {
    const size_t count = std::min({Size, chunk_, text_.size() - next_});
    std::memcpy(Buffer, text_.data() + next_, count);
    next_ += count;
    return count;
}

LineReader::LineReader(ByteSource& Source, size_t MaxLength, std::function<void()> BeforeWaiting)
    : source_(Source),
      maxLength_(std::min(MaxLength, BlockSize)),
      beforeWaiting_(std::move(BeforeWaiting)),
      buffer_(2 * BlockSize) {
    longLine_.reserve(maxLength_);
}

bool LineReader::Fill() {
    if (ended_) return false;
    // The unread bytes move to the front; a line of the limit's length and a
    // whole block always fit after them.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (beforeWaiting_) beforeWaiting_();
    const size_t count = source_.Read(buffer_.data() + end_, std::min(BlockSize, buffer_.size() - end_));
    if (count == 0) {
        ended_ = true;
        return false;
    }
    end_ += count;
    return true;
}

namespace {

// The first line end (LF or CR) among Size bytes, or null. Most lines are
// short (a date): their end is found byte by byte, sooner than by the two
// library searches that suit long lines.
const char* FindLineEnd(const char* From, size_t Size) {
    constexpr size_t ShortLine = 32;
    const size_t near = std::min(Size, ShortLine);
    for (size_t i = 0; i < near; ++i) {
        if (From[i] == '\n' || From[i] == '\r') return From + i;
    }
    if (Size == near) return nullptr;
    From += near;
    Size -= near;
    const auto* lf = static_cast<const char*>(std::memchr(From, '\n', Size));
    const auto* cr = static_cast<const char*>(std::memchr(From, '\r', lf != nullptr ? size_t(lf - From) : Size));
    return cr != nullptr ? cr : lf;
}

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

bool LineReader::SkipBeforeLine() {
    if (atStart_) {
        // A UTF-8 byte-order mark, as some editors put at the start of a file.
        atStart_ = false;
        while (end_ - begin_ < 3 && std::memcmp(buffer_.data() + begin_, ByteOrderMark, end_ - begin_) == 0) {
            if (!Fill()) break;
        }
        if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, ByteOrderMark, 3) == 0) begin_ += 3;
    }
    if (afterCarriageReturn_) {
        // The LF of a CRLF whose CR ended the last line.
        afterCarriageReturn_ = false;
        if (begin_ == end_ && !Fill()) return false;
        if (buffer_[begin_] == '\n') ++begin_;
    }
    return true;
}

bool LineReader::Next(InputLine& Line) {
    if (!SkipBeforeLine()) return false;
    size_t searched = begin_;  // no line end before here
    for (;;) {
        const char* from = buffer_.data() + searched;
        const char* lineEnd = FindLineEnd(from, end_ - searched);
        if (lineEnd != nullptr) {
            const size_t at = static_cast<size_t>(lineEnd - buffer_.data());
            const size_t length = at - begin_;
            Line.Text = std::string_view(buffer_.data() + begin_, std::min(length, maxLength_));
            Line.Length = length;
            begin_ = at + 1;
            afterCarriageReturn_ = *lineEnd == '\r';
            return true;
        }
        if (end_ - begin_ > maxLength_) {
            SkipLongLine(Line);
            return true;
        }
        searched = end_;
        const size_t unread = end_ - begin_;
        if (!Fill()) break;
        searched = begin_ + unread;
    }
    // The last line, without a line end.
    if (begin_ == end_) return false;
    const size_t length = end_ - begin_;
    Line.Text = std::string_view(buffer_.data() + begin_, std::min(length, maxLength_));
    Line.Length = length;
    begin_ = end_;
    return true;
}

std::string_view LineReader::Buffered() {
    if (atStart_) return {};
    if (afterCarriageReturn_ && begin_ < end_) {
        // The LF of a CRLF whose CR ended the last line.
        afterCarriageReturn_ = false;
        if (buffer_[begin_] == '\n') ++begin_;
    }
    if (afterCarriageReturn_) return {};
    return std::string_view(buffer_.data() + begin_, end_ - begin_);
}

void LineReader::SkipLongLine(InputLine& Line) {
    longLine_.assign(buffer_.data() + begin_, maxLength_);
    size_t length = 0;
    for (;;) {
        const char* lineEnd = FindLineEnd(buffer_.data() + begin_, end_ - begin_);
        const size_t stop = lineEnd != nullptr ? static_cast<size_t>(lineEnd - buffer_.data()) : end_;
        length += stop - begin_;
        if (lineEnd != nullptr) {
            begin_ = stop + 1;
            afterCarriageReturn_ = *lineEnd == '\r';
            break;
        }
        begin_ = end_;
        if (!Fill()) break;
    }
    Line.Text = longLine_;
    Line.Length = length;
}

}  // namespace velmaro::cli
