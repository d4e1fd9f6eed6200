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

bool LineReader::Next(InputLine& Line) {
    size_t searched = begin_;  // no LF before here
    for (;;) {
        const char* from = buffer_.data() + searched;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - searched));
        if (newline != nullptr) {
            const size_t at = static_cast<size_t>(newline - buffer_.data());
            size_t length = at - begin_;
            if (length > 0 && buffer_[at - 1] == '\r') --length;
            Line.Text = std::string_view(buffer_.data() + begin_, std::min(length, maxLength_));
            Line.Length = length;
            begin_ = at + 1;
            return true;
        }
        if (end_ - begin_ > maxLength_ + 1) {  // + 1: room for a CR before the LF
            SkipLongLine(Line);
            return true;
        }
        searched = end_;
        const size_t unread = end_ - begin_;
        if (!Fill()) break;
        searched = begin_ + unread;
    }
    // The last line, without LF.
    if (begin_ == end_) return false;
    size_t length = end_ - begin_;
    if (buffer_[end_ - 1] == '\r') --length;
    Line.Text = std::string_view(buffer_.data() + begin_, std::min(length, maxLength_));
    Line.Length = length;
    begin_ = end_;
    return true;
}

void LineReader::SkipLongLine(InputLine& Line) {
    longLine_.assign(buffer_.data() + begin_, maxLength_);
    size_t length = 0;
    bool endsInCarriageReturn = false;
    for (;;) {
        const char* from = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
        const size_t stop = newline != nullptr ? static_cast<size_t>(newline - buffer_.data()) : end_;
        if (stop > begin_) endsInCarriageReturn = buffer_[stop - 1] == '\r';
        length += stop - begin_;
        if (newline != nullptr) {
            begin_ = stop + 1;
            break;
        }
        begin_ = end_;
        if (!Fill()) break;
    }
    if (endsInCarriageReturn) --length;
    Line.Text = longLine_;
    Line.Length = length;
}

}  // namespace velmaro::cli
