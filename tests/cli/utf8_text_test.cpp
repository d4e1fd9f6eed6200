// The UTF-8 checks and repairs behind every echo of outside text: which
// sequences are well formed, what replaces the rest, where text may be cut,
// and JSON strings.
#include "utf8_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace velmaro::cli {
namespace {

const std::string R(ReplacementCharacter);

struct SequenceCase {
    std::string Bytes;
    size_t Length;  // of the sequence at the front, 0 for none
};

// RFC 3629's table: no overlong forms, no surrogates, nothing past U+10FFFF.
TEST(Utf8Text, SequenceLengthsFollowRfc3629) {
    const SequenceCase cases[] = {
        {"A", 1},
        {"\x7F", 1},
        {"\xC2\x80", 2},          // U+0080
        {"\xDF\xBF", 2},          // U+07FF
        {"\xC0\x80", 0},          // overlong NUL
        {"\xC1\xBF", 0},          // overlong
        {"\xE0\xA0\x80", 3},      // U+0800
        {"\xE0\x9F\xBF", 0},      // overlong
        {"\xED\x9F\xBF", 3},      // U+D7FF
        {"\xED\xA0\x80", 0},      // surrogate U+D800
        {"\xEA\xB0\x80", 3},      // 가
        {"\xF0\x90\x80\x80", 4},  // U+10000
        {"\xF0\x8F\xBF\xBF", 0},  // overlong
        {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\x80", 0},              // a continuation byte alone
        {"\xEA\xB0", 0},          // cut short
        {"\xEA\x41\x80", 0},      // a continuation missing
        {"", 0},
    };
    for (const SequenceCase& c : cases) {
        EXPECT_EQ(Utf8SequenceLength(c.Bytes), c.Length) << ::testing::PrintToString(c.Bytes);
        if (c.Length == c.Bytes.size() && c.Length > 0) {
            EXPECT_TRUE(IsValidUtf8(c.Bytes));
        }
        if (c.Length == 0 && !c.Bytes.empty()) {
            EXPECT_FALSE(IsValidUtf8(c.Bytes));
        }
    }
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("음력 2024-01-01 甲辰"));
    EXPECT_FALSE(IsValidUtf8("2024-01-01\xFF"));
}

struct RepairCase {
    std::string In;
    std::string Kept;      // controls kept
    std::string Replaced;  // controls replaced
};

TEST(Utf8Text, RepairReplacesWhatIsNotText) {
    const RepairCase cases[] = {
        {"2024-02-10", "2024-02-10", "2024-02-10"},
        {"음력\t윤달", "음력\t윤달", "음력" + R + "윤달"},
        {"a\xFF" "b", "a" + R + "b", "a" + R + "b"},
        {"\xEA\xB0", R + R, R + R},  // a cut sequence: each byte
        {std::string("a\0b", 3), std::string("a\0b", 3), "a" + R + "b"},
        {"\x7F\xC2\x85", "\x7F\xC2\x85", R + R},  // DEL and NEL (C1)
        {"\xC2\xA0", "\xC2\xA0", "\xC2\xA0"},      // no-break space is text
    };
    for (const RepairCase& c : cases) {
        std::string kept, replaced;
        AppendRepairedUtf8(kept, c.In, false);
        AppendRepairedUtf8(replaced, c.In, true);
        EXPECT_EQ(kept, c.Kept) << ::testing::PrintToString(c.In);
        EXPECT_EQ(replaced, c.Replaced) << ::testing::PrintToString(c.In);
        EXPECT_TRUE(IsValidUtf8(kept));
    }
}

TEST(Utf8Text, CutsFallOnCharacterBoundaries) {
    const std::string text = "ab가나";  // 2 + 3 + 3 bytes
    const struct {
        size_t Bytes;
        std::string Prefix;
    } prefixes[] = {{0, ""}, {2, "ab"}, {4, "ab"}, {5, "ab가"}, {7, "ab가"}, {8, "ab가나"}, {100, "ab가나"}};
    for (const auto& c : prefixes) EXPECT_EQ(Utf8Prefix(text, c.Bytes), c.Prefix) << c.Bytes;

    const struct {
        std::string Text;
        std::string Whole;
    } cuts[] = {
        {"ab가", "ab가"},     {"ab\xEA\xB0", "ab"},           {"ab\xEA", "ab"},
        {"ab\xF0\x90\x80", "ab"}, {"ab\xF0\x90\x80\x80", "ab\xF0\x90\x80\x80"}, {"", ""},
    };
    for (const auto& c : cuts) EXPECT_EQ(WithoutCutCharacter(c.Text), c.Whole) << ::testing::PrintToString(c.Text);
}

TEST(Utf8Text, JsonStringsReadBackAsTheText) {
    const std::string texts[] = {"", "2024-02-10", "quote \" and \\ backslash", "음력 윤3월 甲辰",
                                 std::string("nul \0 tab \t cr \r lf \n bell \a", 29), "\x1F\x7F"};
    for (const std::string& text : texts) {
        std::string json;
        AppendJsonString(json, text);
        EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), text) << json;
        // UTF-8 stays UTF-8, never \u escapes of letters.
        if (text.find("음력") != std::string::npos) {
            EXPECT_NE(json.find("음력"), std::string::npos);
        }
    }
}

// Texts are scanned eight bytes at a time: every ASCII character, at every
// place of a word and across the words' seams, among UTF-8 letters, is
// escaped when JSON needs it and left as it is otherwise.
TEST(Utf8Text, JsonStringsEscapeACharacterAnywhereInTheText) {
    const std::string filler = "0123456789abcdefghijklmnop 음력 甲辰";
    for (int c = 0; c < 0x80; ++c)
        for (size_t at = 0; at <= 27; ++at) {
            const std::string text = filler.substr(0, at) + static_cast<char>(c) + filler.substr(at);
            std::string json;
            AppendJsonString(json, text);
            ASSERT_EQ(nlohmann::json::parse(json).get<std::string>(), text) << c << " at " << at;
            const bool escaped = c < 0x20 || c == '"' || c == '\\';
            EXPECT_EQ(json.size() == text.size() + 2, !escaped) << c << " at " << at;
        }
}

}  // namespace
}  // namespace velmaro::cli
