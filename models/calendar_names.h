// The calendar's names, the same in every model (UTF-8): the solar terms
// 0-24 (0 = 입춘, 24 = the next year's 입춘), the sixty names of the cycle
// (0 = 甲子), the weekdays (0 = 일요일) and the 28 lunar mansions (0 = 角).
// Readers take a day's names here, by the indices a model's values carry.
#pragma once

namespace velmaro {

const char* TermName(int Index);
const char* CycleName(int Index);
const char* WeekdayName(int Index);
const char* MansionName(int Index);

}  // namespace velmaro
