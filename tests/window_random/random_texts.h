// Texts a person might type or paste into the year and month edits, drawn
// from a seeded generator: numbers near every limit the window checks, the
// run-time library's other spellings of numbers, and arbitrary Unicode.
#pragma once

#include <QString>
#include <random>

namespace velmaro::testing {

class RandomTexts {
public:
    explicit RandomTexts(std::mt19937_64& Random) : random_(Random) {}

    // Any of the kinds below.
    QString Any();

    // A decimal number near a limit (-327290, 327400, 30000, 0, 13, the
    // 32-bit ends) or anywhere, perhaps with blanks, a sign or zeros before it.
    QString Number();

    // "$7E8", "0x10", "-$1F": the hexadecimal spellings.
    QString Hexadecimal();

    // Up to 16 code points from every plane: Hangul, Hanja, fullwidth and
    // other digits, signs, marks, controls, emoji, unpaired halves of
    // surrogate pairs.
    QString Unicode();

private:
    int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(random_); }
    int64_t Between(int64_t Low, int64_t High) { return std::uniform_int_distribution<int64_t>(Low, High)(random_); }

    std::mt19937_64& random_;
};

}  // namespace velmaro::testing
