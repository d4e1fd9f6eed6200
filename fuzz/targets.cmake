# The fuzz targets: each one's entry source and what it needs. Both the
# libFuzzer build (fuzz/CMakeLists.txt) and the corpus replay of the normal
# test run (tests/robust/) build the targets from this list.
set(VELMARO_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

set(VELMARO_FUZZ_TARGETS
  engine_dates engine_terms engine_moon
  precise_engine
  month_sheet day_key go_to_date
  edit_text
  cli_date cli_args
  convert_lines ics_text saju_lines
  zone_file
  window_place
  sun_args)

# The edit texts are read as the window reads them, through Qt's strings.
find_package(Qt6 QUIET COMPONENTS Core)
if(NOT Qt6Core_FOUND)
  list(REMOVE_ITEM VELMARO_FUZZ_TARGETS edit_text)
endif()

# Gives Target the sources and libraries of the fuzz target Name. Every
# target may check against the independent reference calendar.
function(velmaro_add_fuzz_target Target Name)
  target_sources(${Target} PRIVATE ${VELMARO_FUZZ_DIR}/${Name}_fuzz.cpp)
  target_include_directories(${Target} PRIVATE ${VELMARO_FUZZ_DIR})
  target_link_libraries(${Target} PRIVATE velmaro_sheet_consistency)
  if(Name MATCHES "^engine_")
    target_link_libraries(${Target} PRIVATE velmaro_engine)
  elseif(Name STREQUAL "precise_engine")
    target_link_libraries(${Target} PRIVATE velmaro_precise velmaro_sheet)
  elseif(Name STREQUAL "month_sheet" OR Name STREQUAL "day_key" OR Name STREQUAL "go_to_date")
    target_link_libraries(${Target} PRIVATE velmaro_sheet)
  elseif(Name STREQUAL "edit_text")
    # The run-time library's reading alone, without the widgets.
    target_link_libraries(${Target} PRIVATE velmaro_rtl velmaro_engine Qt6::Core)
  elseif(Name MATCHES "^cli_" OR Name STREQUAL "convert_lines" OR Name STREQUAL "ics_text" OR Name STREQUAL "saju_lines" OR Name STREQUAL "sun_args")
    target_link_libraries(${Target} PRIVATE velmaro_cli_lib velmaro_sheet)
  elseif(Name STREQUAL "zone_file")
    target_link_libraries(${Target} PRIVATE velmaro_zone_file)
  elseif(Name STREQUAL "window_place")
    # The settings value alone, without the window.
    target_sources(${Target} PRIVATE ${VELMARO_FUZZ_DIR}/../window/window_place_text.cpp)
    target_include_directories(${Target} PRIVATE ${VELMARO_FUZZ_DIR}/../window)
  else()
    message(FATAL_ERROR "unknown fuzz target ${Name}")
  endif()
endfunction()
