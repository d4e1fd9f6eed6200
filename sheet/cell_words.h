// A month sheet's cell in words, for a reader that hears the window rather
// than sees it: a name (the date and its weekday) and a description (the
// lunisolar date, the day's name, and the marks the cell's lines carry:
// holidays, solar term, new and full moon, eclipses). A screen reader reads
// both when the cell is reached.
#pragma once

#include <string>

#include "month_sheet.h"

namespace velmaro {

struct CellWords {
    std::string Name;         // "2024년 2월 10일 토요일"
    std::string Description;  // "음력 1월 1일, 갑진일, 공휴일 설날, 합삭"
    friend bool operator==(const CellWords&, const CellWords&) = default;
};

// The information cell: "안내" and what a click on it shows. A blank cell
// has no words.
CellWords WordsOfCell(const SheetCell& Cell);

}  // namespace velmaro
