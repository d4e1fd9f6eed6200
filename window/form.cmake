# The main window and the program. The window's code sees the toolkit's
# headers only, never Qt's.
add_library(velmaro_window STATIC pirella_f.cpp)
target_include_directories(velmaro_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(velmaro_window PUBLIC velmaro_sheet velmaro_toolkit)

add_executable(velmaro pirella.cpp)
target_link_libraries(velmaro PRIVATE velmaro_window velmaro_sheet velmaro_toolkit)
