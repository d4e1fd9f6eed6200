# Runs precise/official_months.cmake on the real table, or on a copy with one
# text replaced, and checks the outcome.
#   -DGENERATOR=<official_months.cmake> -DTABLE=<official_months.tsv> -DWORK=<folder>
#   [-DFROM=<text> -DTO=<text>] -DEXPECT=accept|reject -DTEXT=<text of the source or the message>
# In FROM and TO, "\t" stands for a tab and "\n" for a line end.

file(MAKE_DIRECTORY "${WORK}")
set(input "${WORK}/table.tsv")
set(output "${WORK}/table.cpp")
file(READ "${TABLE}" content)
if(DEFINED FROM)
  string(REPLACE "\\t" "\t" from "${FROM}")
  string(REPLACE "\\n" "\n" from "${from}")
  string(REPLACE "\\t" "\t" to "${TO}")
  string(REPLACE "\\n" "\n" to "${to}")
  string(FIND "${content}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the table does not hold \"${FROM}\"")
  endif()
  string(REPLACE "${from}" "${to}" content "${content}")
endif()
file(WRITE "${input}" "${content}")
file(REMOVE "${output}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DINPUT=${input}" "-DOUTPUT=${output}" -P "${GENERATOR}"
  RESULT_VARIABLE result
  ERROR_VARIABLE err)
string(REGEX REPLACE "[ \t\r\n]+" " " flat_err "${err}")
if(EXPECT STREQUAL "reject")
  if(result EQUAL 0)
    message(FATAL_ERROR "the changed table was accepted")
  endif()
  string(FIND "${flat_err}" "${TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not say \"${TEXT}\":\n${err}")
  endif()
  if(EXISTS "${output}")
    message(FATAL_ERROR "a source was written for a rejected table")
  endif()
else()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the table was rejected:\n${err}")
  endif()
  file(READ "${output}" written)
  string(FIND "${written}" "${TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the source does not hold \"${TEXT}\"")
  endif()
endif()
