#include "random_texts.h"

#include <array>
#include <cstdint>

namespace velmaro::testing {

QString RandomTexts::Any() {
    switch (Below(4)) {
        case 0:
        case 1: return Number();
        case 2: return Hexadecimal();
        default: return Unicode();
    }
}

QString RandomTexts::Number() {
    static constexpr std::array<int64_t, 16> Limits = {
        -327291, -327290, 327400, 327401, -30001, -30000, 30000, 30001, 0, 1, 12, 13,
        -2147483648LL, 2147483647LL, 2147483648LL, 1998};
    // One draw a statement: the order in which the operands of an
    // expression are evaluated is left to the compiler, and a run must
    // replay from its seed with any compiler and options.
    int64_t Value = 0;
    switch (Below(3)) {
        case 0: {
            Value = Limits[Below(static_cast<int>(Limits.size()))];
            Value += Between(-2, 2);
            break;
        }
        case 1: Value = Between(-14, 14); break;
        default: {
            Value = Between(-99'999'999'999LL, 99'999'999'999LL);
            Value /= int64_t{1} << Below(40);
            break;
        }
    }
    QString Text = QString::number(Value);
    if (Below(8) == 0) Text.prepend(QString(Below(3), QChar('0')));
    if (Below(8) == 0 && Value >= 0) Text.prepend(QChar('+'));
    if (Below(8) == 0) Text.prepend(QString(1 + Below(2), QChar(' ')));
    if (Below(16) == 0) Text.append(QChar(' '));
    return Text;
}

QString RandomTexts::Hexadecimal() {
    const int64_t Value = Between(0, 0x1'0000'0000LL);
    QString Text = QString::number(Value, 16);
    if (Below(2) == 0) Text = Text.toUpper();
    Text.prepend(Below(2) == 0 ? QStringLiteral("$") : QStringLiteral("0x"));
    if (Below(4) == 0) Text.prepend(QChar('-'));
    return Text;
}

QString RandomTexts::Unicode() {
    // First code point and size of each range drawn from.
    static constexpr std::array<std::array<char32_t, 2>, 14> Ranges = {{
        {0x20, 0x5F},      // ASCII letters, digits and signs
        {0x30, 10},        // ASCII digits
        {0x00, 0x20},      // controls
        {0xAC00, 11172},   // Hangul syllables
        {0x4E00, 20992},   // Hanja
        {0xFF10, 10},      // fullwidth digits
        {0x0660, 10},      // Arabic-Indic digits
        {0x2212, 1},       // minus sign
        {0x0300, 0x70},    // combining marks
        {0x200B, 5},       // zero-width and direction marks
        {0xD800, 0x800},   // halves of surrogate pairs, alone
        {0x1F600, 0x50},   // emoji
        {0x10000, 0xFFFF}, // the first supplementary plane
        {0xFFF0, 16},      // specials
    }};
    QString Text;
    const int Length = Below(17);
    for (int i = 0; i < Length; ++i) {
        const auto& Range = Ranges[Below(static_cast<int>(Ranges.size()))];
        const auto CodePoint = static_cast<char32_t>(Range[0] + static_cast<char32_t>(Below(static_cast<int>(Range[1]))));
        if (CodePoint >= 0x10000) {
            Text.append(QString::fromUcs4(&CodePoint, 1));
        } else {
            Text.append(QChar(static_cast<char16_t>(CodePoint)));
        }
    }
    return Text;
}

}  // namespace velmaro::testing
