# Checks the one-off holiday list and writes it out as C++ source, so that the
# library carries the list and no data file is read at run time.
#
#   cmake -DINPUT=one_off_holidays.tsv -DOUTPUT=one_off_days_table.cpp -P one_off_days.cmake
#
# The first malformed line stops the build with "<file>:<line>: <problem>".
# The years 1949-2100 are the library's range; the generated source asserts
# that holidays.h agrees.

cmake_minimum_required(VERSION 3.25)

set(first_year 1949)
set(last_year 2100)

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "one_off_days.cmake needs -DINPUT=<list> and -DOUTPUT=<source>")
endif()
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "${INPUT}: no such file")
endif()

function(fail line_number problem)
  message(FATAL_ERROR "${INPUT}:${line_number}: ${problem}")
endfunction()

function(days_in_month year month out)
  if(month EQUAL 2)
    math(EXPR by4 "${year} % 4")
    math(EXPR by100 "${year} % 100")
    math(EXPR by400 "${year} % 400")
    if(by400 EQUAL 0 OR (by4 EQUAL 0 AND NOT by100 EQUAL 0))
      set(${out} 29 PARENT_SCOPE)
    else()
      set(${out} 28 PARENT_SCOPE)
    endif()
  elseif(month EQUAL 4 OR month EQUAL 6 OR month EQUAL 9 OR month EQUAL 11)
    set(${out} 30 PARENT_SCOPE)
  else()
    set(${out} 31 PARENT_SCOPE)
  endif()
endfunction()

# A year field: four digits, without the leading zeros math() might misread.
function(parse_year text line_number what out)
  if(NOT text MATCHES "^[0-9][0-9][0-9][0-9]$")
    fail(${line_number} "${what} \"${text}\" is not a four-digit year")
  endif()
  string(REGEX REPLACE "^0+([0-9])" "\\1" value "${text}")
  if(value LESS first_year OR value GREATER last_year)
    fail(${line_number} "${what} ${value} is outside the years ${first_year}-${last_year}")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

file(READ "${INPUT}" content)
# file(READ) keeps every byte; the loop below never turns the text into a
# CMake list, so semicolons and brackets in a line cannot split it.
if(NOT content MATCHES "\n$")
  string(APPEND content "\n")
endif()

set(line_number 0)
set(stage directive)  # directive, header, rows
set(last_published "")
set(previous_key "")
set(rows "")
set(row_count 0)
while(NOT content STREQUAL "")
  string(FIND "${content}" "\n" end)
  string(SUBSTRING "${content}" 0 ${end} line)
  math(EXPR rest_start "${end} + 1")
  string(SUBSTRING "${content}" ${rest_start} -1 content)
  math(EXPR line_number "${line_number} + 1")
  string(REGEX REPLACE "\r$" "" line "${line}")

  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()

  if(stage STREQUAL "directive")
    if(NOT line MATCHES "^last_published_year\t([^\t]*)$")
      fail(${line_number} "expected \"last_published_year<TAB><year>\" before the column names")
    endif()
    parse_year("${CMAKE_MATCH_1}" ${line_number} "last_published_year" last_published)
    set(stage header)
    continue()
  endif()

  if(stage STREQUAL "header")
    if(NOT line STREQUAL "date\tname\tsource")
      fail(${line_number} "expected the column names \"date<TAB>name<TAB>source\"")
    endif()
    set(stage rows)
    continue()
  endif()

  string(REGEX MATCHALL "\t" tabs "${line}")
  list(LENGTH tabs tab_count)
  if(NOT tab_count EQUAL 2)
    math(EXPR field_count "${tab_count} + 1")
    fail(${line_number} "expected 3 tab-separated fields (date, name, source), found ${field_count}")
  endif()
  string(REGEX MATCH "^([^\t]*)\t([^\t]*)\t([^\t]*)$" whole "${line}")
  set(date_text "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(source "${CMAKE_MATCH_3}")

  if(NOT date_text MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    fail(${line_number} "date \"${date_text}\" is not of the form YYYY-MM-DD")
  endif()
  set(year_text "${CMAKE_MATCH_1}")
  set(month_text "${CMAKE_MATCH_2}")
  set(day_text "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "^0" "" month "${month_text}")
  string(REGEX REPLACE "^0" "" day "${day_text}")
  parse_year("${year_text}" ${line_number} "date ${date_text}: year" year)
  if(month LESS 1 OR month GREATER 12)
    fail(${line_number} "date ${date_text} has no month ${month}")
  endif()
  days_in_month(${year} ${month} month_length)
  if(day LESS 1 OR day GREATER month_length)
    fail(${line_number} "date ${date_text} does not exist: the month has ${month_length} days")
  endif()
  if(year GREATER last_published)
    fail(${line_number} "date ${date_text} is after last_published_year ${last_published}")
  endif()

  if(name STREQUAL "")
    fail(${line_number} "the day ${date_text} has no name")
  endif()
  if(name MATCHES "^ " OR name MATCHES " $")
    fail(${line_number} "the name \"${name}\" begins or ends with a space")
  endif()
  # The name becomes a C++ string literal as it is.
  if(name MATCHES "[\"\\\\]")
    fail(${line_number} "the name \"${name}\" holds a quote or a backslash")
  endif()
  if(source MATCHES "^ *$")
    fail(${line_number} "the day ${date_text} names no source")
  endif()

  set(key "${year_text}${month_text}${day_text}")
  if(NOT previous_key STREQUAL "" AND key LESS_EQUAL previous_key)
    fail(${line_number} "date ${date_text} is not after the line before it: lines are in date order, one a day")
  endif()
  set(previous_key "${key}")

  string(APPEND rows "    {{${year}, ${month}, ${day}}, \"${name}\"},\n")
  math(EXPR row_count "${row_count} + 1")
endwhile()

if(stage STREQUAL "directive")
  fail(${line_number} "no \"last_published_year<TAB><year>\" line")
endif()
if(stage STREQUAL "header")
  fail(${line_number} "no column names \"date<TAB>name<TAB>source\"")
endif()

if(row_count EQUAL 0)
  fail(${line_number} "no one-off days are listed")
endif()

get_filename_component(input_name "${INPUT}" NAME)
set(source_text "// Generated from ${input_name} by one_off_days.cmake: edit the list, not this file.
#include \"one_off_days.h\"

#include \"holidays.h\"

namespace velmaro::holidays_internal {

static_assert(FirstHolidayYear == ${first_year} && LastHolidayYear == ${last_year},
              \"one_off_days.cmake checks the years ${first_year}-${last_year}\");

namespace {
const OneOffDay OneOffTable[] = {
${rows}};
}  // namespace

std::span<const OneOffDay> OneOffDays() noexcept { return OneOffTable; }

int32_t LastPublishedOneOffYear() noexcept { return ${last_published}; }

}  // namespace velmaro::holidays_internal
")

file(WRITE "${OUTPUT}.new" "${source_text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
