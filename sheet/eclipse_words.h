// The words the sheet, the day details and velmaro-cli give the models'
// eclipses (calendar_model.h).
#pragma once

#include <optional>
#include <string>

#include "calendar_model.h"

namespace velmaro {

// The Korean name: 개기 (total), 금환 (annular), 혼성 (hybrid: annular along
// part of its path, total along the rest), 부분 (partial), 반영 (penumbral:
// the moon in the earth's half-shadow only) before 일식 or 월식; a hint is
// 일식 or 월식, a possible one 일식가능 or 월식가능.
std::string EclipseName(const EclipseReport& Eclipse);

// "partial", "annular", "total", "hybrid", "penumbral", or "hint" for both
// kinds of hint: the JSON output's kind.
const char* EclipseKindName(EclipseKind Kind);

// The mark the month sheet appends to a lunar date: " 일식" for any solar
// eclipse, " 일식가능" for a possible one; " 월식", " 월식가능" likewise.
std::string EclipseMark(const EclipseReport& Eclipse);
std::string EclipseDayMark(const EclipseDay& Eclipse);

// The word the day details put before a moon's node value, with a blank on
// each side (" 일식 ", " 개기일식 (서울에서 보임) "), or nothing.
std::string EclipseDetailsWord(const std::optional<EclipseReport>& Eclipse);

}  // namespace velmaro
