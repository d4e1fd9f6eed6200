# Checks the official months of official_months.tsv and writes them out as a
# compact C++ table, so that the engine carries them and reads no file at run
# time.
#
#   cmake -DINPUT=official_months.tsv -DOUTPUT=official_months_table.cpp -P official_months.cmake
#
# The first malformed line stops the build with "<file>:<line>: <problem>".
# Checked: the lunar years run 1391..1899 without a gap; every month has 29 or
# 30 days; a year has 12 months, or 13 with a leap month that repeats one of
# the numbers 1..12; each year begins on the day after the year before ends;
# the first year begins on the day where the computed months before it end
# (1391-02-13) and the last one ends on the day where the computed months of
# 1900 begin (1900-01-31). The engine's tests check that the computed months
# meet the table on those two days.

cmake_minimum_required(VERSION 3.25)

set(first_year 1391)
set(last_year 1899)
set(seam_before "1391-02-13")  # computed lunar 1390/12 ends the day before
set(seam_after "1900-01-31")   # computed lunar 1900/1 begins

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "official_months.cmake needs -DINPUT=<table> and -DOUTPUT=<source>")
endif()
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "${INPUT}: no such file")
endif()

function(fail line_number problem)
  message(FATAL_ERROR "${INPUT}:${line_number}: ${problem}")
endfunction()

# Day number (days from 1970-01-01) of a proleptic Gregorian date "YYYY-MM-DD"
# with a year from 1000 on; stops the build for a date that does not exist.
function(day_of_date text line_number out)
  if(NOT text MATCHES "^([1-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    fail(${line_number} "date \"${text}\" is not of the form YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month_text ${CMAKE_MATCH_2})
  set(day_text ${CMAKE_MATCH_3})
  string(REGEX REPLACE "^0" "" month "${month_text}")
  string(REGEX REPLACE "^0" "" day "${day_text}")
  if(month LESS 1 OR month GREATER 12)
    fail(${line_number} "date ${text} has no month ${month}")
  endif()
  set(length 31)
  if(month EQUAL 4 OR month EQUAL 6 OR month EQUAL 9 OR month EQUAL 11)
    set(length 30)
  elseif(month EQUAL 2)
    math(EXPR by4 "${year} % 4")
    math(EXPR by100 "${year} % 100")
    math(EXPR by400 "${year} % 400")
    if(by400 EQUAL 0 OR (by4 EQUAL 0 AND NOT by100 EQUAL 0))
      set(length 29)
    else()
      set(length 28)
    endif()
  endif()
  if(day LESS 1 OR day GREATER length)
    fail(${line_number} "date ${text} does not exist")
  endif()
  # Hinnant's days_from_civil, for positive years.
  if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
    math(EXPR mp "${month} + 9")
  else()
    set(y ${year})
    math(EXPR mp "${month} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

day_of_date("${seam_before}" 0 seam_before_day)
day_of_date("${seam_after}" 0 seam_after_day)

# Read as bytes and split by hand: a semicolon or bracket in a comment must not
# split or join lines.
file(READ "${INPUT}" content)
string(REPLACE ";" "," content "${content}")
string(REPLACE "[" "(" content "${content}")
string(REPLACE "]" ")" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(line_number 0)
set(stage header)
set(expected_year ${first_year})
set(expected_day ${seam_before_day})
set(words "")
set(month_count 0)
set(end_seen FALSE)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(end_seen)
    fail(${line_number} "a line after the \"end\" line")
  endif()
  if(stage STREQUAL "header")
    if(NOT line STREQUAL "lunar_year\tfirst_day\tleap\tlengths")
      fail(${line_number} "expected the column names \"lunar_year<TAB>first_day<TAB>leap<TAB>lengths\"")
    endif()
    set(stage rows)
    continue()
  endif()

  if(line MATCHES "^end\t([^\t]*)$")
    day_of_date("${CMAKE_MATCH_1}" ${line_number} end_day)
    math(EXPR after_last "${last_year} + 1")
    if(NOT expected_year EQUAL after_last)
      fail(${line_number} "the table ends before lunar ${last_year}: lunar ${expected_year} is missing")
    endif()
    if(NOT end_day EQUAL expected_day)
      fail(${line_number} "end ${CMAKE_MATCH_1} is not the day after the last month of ${last_year}")
    endif()
    if(NOT end_day EQUAL seam_after_day)
      fail(${line_number} "the last official month must end on ${seam_after}, where the computed months of lunar ${expected_year} begin, not on ${CMAKE_MATCH_1}")
    endif()
    set(end_seen TRUE)
    continue()
  endif()

  if(NOT line MATCHES "^([0-9]+)\t([^\t]*)\t([0-9]+)\t([01]+)$")
    fail(${line_number} "expected 4 tab-separated fields: a lunar year, its first day, 0 or the leap month's number, one 0/1 digit a month")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(first_text "${CMAKE_MATCH_2}")
  set(leap ${CMAKE_MATCH_3})
  set(lengths "${CMAKE_MATCH_4}")
  if(NOT year EQUAL expected_year)
    fail(${line_number} "lunar year ${year} where ${expected_year} was due: the years run ${first_year}..${last_year} in order, one line each")
  endif()
  day_of_date("${first_text}" ${line_number} first_day)
  if(NOT first_day EQUAL expected_day)
    if(year EQUAL first_year)
      fail(${line_number} "lunar ${year} begins on ${first_text}, not on ${seam_before} where the computed months end")
    endif()
    math(EXPR previous_year "${year} - 1")
    fail(${line_number} "lunar ${year} begins on ${first_text}, not on the day after lunar ${previous_year} ends")
  endif()
  if(leap GREATER 12)
    fail(${line_number} "no month ${leap} for a leap month to follow")
  endif()
  string(LENGTH "${lengths}" months)
  if(leap EQUAL 0 AND NOT months EQUAL 12)
    fail(${line_number} "lunar ${year} has no leap month but ${months} months, not 12")
  endif()
  if(NOT leap EQUAL 0 AND NOT months EQUAL 13)
    fail(${line_number} "lunar ${year} has a leap month but ${months} months, not 13")
  endif()
  # Bits 0..12: the months in order (1 = 30 days); bits 13..16: the leap month.
  set(word 0)
  set(days 0)
  math(EXPR last_index "${months} - 1")
  foreach(i RANGE 0 ${last_index})
    string(SUBSTRING "${lengths}" ${i} 1 digit)
    math(EXPR days "${days} + 29 + ${digit}")
    math(EXPR word "${word} | (${digit} << ${i})")
  endforeach()
  math(EXPR word "${word} | (${leap} << 13)" OUTPUT_FORMAT HEXADECIMAL)
  string(APPEND words "${word}, ")
  math(EXPR expected_day "${first_day} + ${days}")
  math(EXPR expected_year "${year} + 1")
  math(EXPR month_count "${month_count} + ${months}")
endforeach()

if(stage STREQUAL "header")
  fail(${line_number} "no column names \"lunar_year<TAB>first_day<TAB>leap<TAB>lengths\"")
endif()
if(NOT end_seen)
  fail(${line_number} "no \"end<TAB><date>\" line after lunar ${last_year}")
endif()

get_filename_component(input_name "${INPUT}" NAME)
set(source_text "// Generated from ${input_name} by official_months.cmake: edit the table, not this file.
// Source: npm korean-lunar-calendar 0.4.0 (MIT licence), the months of the Korea
// Astronomy and Space Science Institute; see ${input_name}.
#include \"official_months.h\"

namespace velmaro::precise::detail {

static_assert(FirstOfficialYear == ${first_year} && LastOfficialYear == ${last_year},
              \"official_months.cmake checks the years ${first_year}-${last_year}\");

namespace {
// One word a lunar year: bits 0..12 the months in order (1 = 30 days, 0 = 29),
// bits 13..16 the number the leap month repeats (0: no leap month).
constexpr uint32_t Years[] = {${words}};
static_assert(sizeof Years / sizeof Years[0] == LastOfficialYear - FirstOfficialYear + 1);
}  // namespace

const int64_t OfficialFirstDay = ${seam_before_day};  // ${seam_before}
const int64_t OfficialEndDay = ${seam_after_day};     // ${seam_after}
const int OfficialMonthCount = ${month_count};

uint32_t OfficialYearWord(int32_t lunarYear) { return Years[lunarYear - FirstOfficialYear]; }

}  // namespace velmaro::precise::detail
")

file(WRITE "${OUTPUT}.new" "${source_text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
