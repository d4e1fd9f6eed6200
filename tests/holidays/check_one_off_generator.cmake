# Runs holidays/one_off_days.cmake on one list and checks the outcome.
#   -DGENERATOR=<one_off_days.cmake> -DLIST=<list> -DOUTPUT=<source to write>
#   -DEXPECT=accept -DTEXT=<text the written source must hold>
#   -DEXPECT=reject -DTEXT=<text the error message must hold>

file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DINPUT=${LIST}" "-DOUTPUT=${OUTPUT}" -P "${GENERATOR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(EXPECT STREQUAL "reject")
  if(result EQUAL 0)
    message(FATAL_ERROR "${LIST} was accepted")
  endif()
  # CMake wraps a long error message over several lines.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat_err "${err}")
  string(REGEX REPLACE "[ \t\r\n]+" " " flat_text "${TEXT}")
  string(FIND "${flat_err}" "${flat_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not say \"${TEXT}\":\n${err}")
  endif()
  if(EXISTS "${OUTPUT}")
    message(FATAL_ERROR "a source was written for a rejected list")
  endif()
elseif(EXPECT STREQUAL "accept")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${LIST} was rejected:\n${err}")
  endif()
  file(READ "${OUTPUT}" written)
  string(FIND "${written}" "${TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the source does not hold \"${TEXT}\":\n${written}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be accept or reject")
endif()
