// Lines from a stream of bytes: where they end, what becomes of CR and of a
// byte-order mark, lines too long to keep, and when the reader says it is
// about to wait, whatever size the pieces the bytes arrive in.
#include "line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmaro::cli {
namespace {

struct Read {
    std::string Text;
    size_t Length;
    friend bool operator==(const Read&, const Read&) = default;
    friend std::ostream& operator<<(std::ostream& Out, const Read& R) {
        return Out << ::testing::PrintToString(R.Text) << "/" << R.Length;
    }
};

std::vector<Read> AllLines(ByteSource& Source, size_t MaxLength) {
    LineReader reader(Source, MaxLength);
    std::vector<Read> lines;
    InputLine line;
    while (reader.Next(line)) lines.push_back({std::string(line.Text), line.Length});
    return lines;
}

struct LinesCase {
    std::string Input;
    std::vector<Read> Lines;  // with a limit of 8 bytes
};

const LinesCase Cases[] = {
    {"", {}},
    {"\n", {{"", 0}}},
    {"a", {{"a", 1}}},
    {"a\nb\n", {{"a", 1}, {"b", 1}}},
    {"a\r\nb\r\n", {{"a", 1}, {"b", 1}}},                 // CRLF is LF
    {"a\r\nb\r", {{"a", 1}, {"b", 1}}},                   // and so is a CR at the very end
    {"a\rb\n", {{"a", 1}, {"b", 1}}},                     // a CR alone ends a line (old Macintosh files)
    {"a\rb\r", {{"a", 1}, {"b", 1}}},
    {"a\rb", {{"a", 1}, {"b", 1}}},
    {"\r", {{"", 0}}},
    {"a\r\rb", {{"a", 1}, {"", 0}, {"b", 1}}},
    {"a\r\r\nb", {{"a", 1}, {"", 0}, {"b", 1}}},
    {"a\n\rb", {{"a", 1}, {"", 0}, {"b", 1}}},           // LF then CR: two line ends
    {"12345678\rx", {{"12345678", 8}, {"x", 1}}},
    {"123456789\rx\r", {{"12345678", 9}, {"x", 1}}},
    {std::string(100, 'z') + "\rx\r\n", {{"zzzzzzzz", 100}, {"x", 1}}},
    {std::string(100, 'z') + "\r\nx", {{"zzzzzzzz", 100}, {"x", 1}}},
    {"\xEF\xBB\xBF" "a\n", {{"a", 1}}},                   // a UTF-8 byte-order mark at the start is skipped
    {"\xEF\xBB\xBF", {}},
    {"\xEF\xBB\xBF\n", {{"", 0}}},
    {"\xEF\xBB\xBF" "2024-1-1\r2024-2-1\r", {{"2024-1-1", 8}, {"2024-2-1", 8}}},
    {"\xEF\xBB\xBF\xEF\xBB\xBF" "a", {{"\xEF\xBB\xBF" "a", 4}}},  // only the first
    {"a\n\xEF\xBB\xBF" "b", {{"a", 1}, {"\xEF\xBB\xBF" "b", 4}}},  // and only at the start
    {"\xEF\xBB", {{"\xEF\xBB", 2}}},                      // not a whole mark
    {"\xEF\xBB" "a", {{"\xEF\xBB" "a", 3}}},
    {"\n\n", {{"", 0}, {"", 0}}},
    {"12345678\n", {{"12345678", 8}}},                    // exactly the limit
    {"12345678\r\n", {{"12345678", 8}}},
    {"123456789\nx\n", {{"12345678", 9}, {"x", 1}}},       // one over
    {"123456789\r\nx", {{"12345678", 9}, {"x", 1}}},
    {std::string(100, 'z') + "\nx\n", {{"zzzzzzzz", 100}, {"x", 1}}},
    {std::string(100, 'z') + "\r\n", {{"zzzzzzzz", 100}}},
    {std::string(100, 'z'), {{"zzzzzzzz", 100}}},           // and no LF at the end
    {"a\n" + std::string(20, 'z') + "\nb", {{"a", 1}, {"zzzzzzzz", 20}, {"b", 1}}},
};

TEST(LineReader, SplitsLinesAsTheyAreWhateverTheReadSizes) {
    for (const LinesCase& c : Cases) {
        for (size_t chunk : {1, 2, 3, 5, 9, 65536}) {
            StringSource source(c.Input, chunk);
            EXPECT_EQ(AllLines(source, 8), c.Lines) << ::testing::PrintToString(c.Input) << " in pieces of " << chunk;
        }
    }
}

// A source of Size bytes of text with an LF every Every bytes (none for 0),
// made as it is read: nothing holds the whole input.
class GeneratedSource final : public ByteSource {
public:
    GeneratedSource(size_t Size, size_t Every) : size_(Size), every_(Every) {}
    size_t Read(char* Buffer, size_t Size) override {
        size_t count = 0;
        for (; count < Size && next_ < size_; ++count, ++next_)
            Buffer[count] = every_ != 0 && next_ % every_ == every_ - 1 ? '\n' : '7';
        ++reads;
        return count;
    }
    size_t reads = 0;

private:
    size_t size_, every_, next_ = 0;
};

TEST(LineReader, KeepsOnlyTheLimitOfAHugeLine) {
    GeneratedSource source(50'000'000, 0);
    LineReader reader(source, 1000);
    InputLine line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.Text, std::string(1000, '7'));
    EXPECT_EQ(line.Length, 50'000'000u);
    EXPECT_TRUE(line.TooLong());
    EXPECT_FALSE(reader.Next(line));
}

TEST(LineReader, ReadsManyLinesInBlocks) {
    GeneratedSource source(10'000'000, 11);  // 10-byte lines
    LineReader reader(source, 1000);
    InputLine line;
    size_t lines = 0;
    while (reader.Next(line)) {
        ASSERT_EQ(line.Text, "7777777777");
        ++lines;
    }
    EXPECT_EQ(lines, 10'000'000u / 11 + 1);  // the last one cut short: 10'000'000 % 11 = 10 bytes
    EXPECT_LE(source.reads, 10'000'000u / (LineReader::BlockSize / 2));
}

// The reader says it will wait before every read, and only then: the moment
// the lines before have all been handed out.
TEST(LineReader, AnnouncesEveryWait) {
    StringSource source("a\nb\nc\n", 2);
    std::vector<std::string> events;
    LineReader reader(source, 8, [&] { events.push_back("wait"); });
    InputLine line;
    while (reader.Next(line)) events.push_back(std::string(line.Text));
    const std::vector<std::string> expected{"wait", "a", "wait", "b", "wait", "c", "wait"};
    EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace velmaro::cli
