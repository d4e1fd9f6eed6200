// Small readers of month sheets and message texts for the sheet tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "month_sheet.h"

namespace velmaro::testing {

// The cell that holds Day; fails the test when no cell does.
inline const SheetCell& CellOfDay(const std::vector<SheetCell>& Cells, int Day) {
    for (const SheetCell& Cell : Cells) {
        if (Cell.Day == Day && Cell.Visible && !Cell.IsInfo) return Cell;
    }
    ADD_FAILURE() << "no cell holds day " << Day;
    static const SheetCell None;
    return None;
}

// The lines of a message, split at each carriage return.
inline std::vector<std::string> SplitLines(std::string_view Text) {
    std::vector<std::string> Lines;
    size_t Start = 0;
    for (;;) {
        const size_t End = Text.find('\r', Start);
        Lines.emplace_back(Text.substr(Start, End == std::string_view::npos ? End : End - Start));
        if (End == std::string_view::npos) return Lines;
        Start = End + 1;
    }
}

}  // namespace velmaro::testing
