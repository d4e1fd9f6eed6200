# Installation: the window program and velmaro-cli, the engine as a CMake
# package (Velmaro::engine), the desktop entry and icons, and the Debian
# package built by CPack. Works with and without the window.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VELMARO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Velmaro)
set(VELMARO_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/velmaro)

# ---------------------------------------------------------------------------
# Programs

install(TARGETS velmaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
# The time-zone module the programs load (a private library: not executable,
# no SONAME, outside the linker's paths).
install(TARGETS velmaro-zones LIBRARY DESTINATION ${VELMARO_PRIVATE_LIBDIR} COMPONENT Runtime
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(VELMARO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The manual pages, compressed as Debian wants them (gzip -n: no name or time
# in the header, the same bytes on every build); velmaro(1) with the window.
set(VELMARO_MAN_PAGES velmaro-cli)
if(TARGET velmaro)
  list(APPEND VELMARO_MAN_PAGES velmaro)
endif()
set(VELMARO_COMPRESSED_DOCS)
foreach(page IN LISTS VELMARO_MAN_PAGES)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9n -c ${VELMARO_PACKAGING_DIR}/man/${page}.1 > ${compressed}
    DEPENDS ${VELMARO_PACKAGING_DIR}/man/${page}.1 VERBATIM)
  list(APPEND VELMARO_COMPRESSED_DOCS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
endforeach()

install(FILES ${VELMARO_PACKAGING_DIR}/velmaro-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME velmaro-cli COMPONENT Runtime)

# The package's documents in Debian's place, /usr/share/doc/velmaro: the
# machine-readable copyright with the licence's text, and the changelog of
# this native package.
set(VELMARO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/velmaro)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE VELMARO_LICENSE_TEXT)
string(STRIP "${VELMARO_LICENSE_TEXT}" VELMARO_LICENSE_TEXT)
string(REGEX REPLACE "[ \t]+\n" "\n" VELMARO_LICENSE_TEXT "${VELMARO_LICENSE_TEXT}")
string(REPLACE "\n" "\n " VELMARO_LICENSE_TEXT " ${VELMARO_LICENSE_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" VELMARO_LICENSE_TEXT "${VELMARO_LICENSE_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" VELMARO_LICENSE_TEXT "${VELMARO_LICENSE_TEXT}")
configure_file(${VELMARO_PACKAGING_DIR}/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${VELMARO_PACKAGING_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog VERBATIM)
list(APPEND VELMARO_COMPRESSED_DOCS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_target(velmaro_docs ALL DEPENDS ${VELMARO_COMPRESSED_DOCS})
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${VELMARO_DOC_DIR} COMPONENT Runtime)

# AppStream metadata for software centres, installed with the window; its
# screenshot is the README's, published on the home page.
file(READ ${PROJECT_SOURCE_DIR}/docs/february-2024.png png_header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${png_header}" 0 8 png_width)
string(SUBSTRING "${png_header}" 8 8 png_height)
math(EXPR VELMARO_SCREENSHOT_WIDTH "0x${png_width}")
math(EXPR VELMARO_SCREENSHOT_HEIGHT "0x${png_height}")
configure_file(${VELMARO_PACKAGING_DIR}/velmaro.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/metainfo/${VELMARO_APP_ID}.metainfo.xml @ONLY)

if(TARGET velmaro)
  install(TARGETS velmaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

  # The menu entry and its icon, in the places the desktops look. The entry
  # is named by the application id, as AppStream's metadata names it.
  install(FILES ${VELMARO_PACKAGING_DIR}/velmaro.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${VELMARO_APP_ID}.desktop COMPONENT Runtime)

  install(FILES ${PROJECT_BINARY_DIR}/metainfo/${VELMARO_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
  install(FILES ${VELMARO_PACKAGING_DIR}/icons/velmaro.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
  install(DIRECTORY ${VELMARO_PACKAGING_DIR}/icons/hicolor/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT Runtime
          FILES_MATCHING PATTERN "velmaro.png")
endif()

# ---------------------------------------------------------------------------
# The engine for other projects: find_package(Velmaro) gives Velmaro::engine,
# the static library with calendar_unit.h, its only public header. The header
# needs C++20 and the 80-bit x87 long double (GCC or Clang on x86-64).

add_library(Velmaro::engine ALIAS velmaro_engine)
set_target_properties(velmaro_engine PROPERTIES EXPORT_NAME engine)
set_property(TARGET velmaro_engine APPEND PROPERTY INTERFACE_COMPILE_FEATURES cxx_std_20)
if(VELMARO_SANITIZE)
  # A library built with the sanitizers cannot be linked without their run-time.
  set_property(TARGET velmaro_engine APPEND PROPERTY INTERFACE_LINK_OPTIONS -fsanitize=address,undefined)
endif()

install(TARGETS velmaro_engine EXPORT VelmaroTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        INCLUDES DESTINATION ${VELMARO_INCLUDE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/engine/include/calendar_unit.h
        DESTINATION ${VELMARO_INCLUDE_DIR} COMPONENT Development)
install(EXPORT VelmaroTargets NAMESPACE Velmaro:: FILE VelmaroTargets.cmake
        DESTINATION ${VELMARO_CMAKE_DIR} COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VelmaroConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VelmaroConfig.cmake
  INSTALL_DESTINATION ${VELMARO_CMAKE_DIR}
  NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
# 0.x releases may change the engine's interface from one minor version to the next.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VelmaroConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelmaroConfig.cmake ${PROJECT_BINARY_DIR}/VelmaroConfigVersion.cmake
        DESTINATION ${VELMARO_CMAKE_DIR} COMPONENT Development)

# ---------------------------------------------------------------------------
# Debian package: cpack -G DEB in the build directory gives velmaro_<version>_<arch>.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmaro")
# Maintainer and Homepage (as Upstream-Contact and Source in debian/copyright
# and the changelog's signature) are the publisher's settings of
# CMakeLists.txt, VELMARO_EMAIL and VELMARO_HOMEPAGE: a packager sets them there.
set(CPACK_PACKAGE_CONTACT "Velmaro developers <${VELMARO_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korean perpetual calendar (만세력)")
# The Debian package's long description, below the summary line, in lines of
# less than 80 characters.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Velmaro shows any Gregorian month of a very long span of years with its\n"
  "lunisolar dates, the 24 solar terms, the sexagenary names of year, month and\n"
  "day, and the new and full moons with eclipse hints, computed to the minute.\n"
  "\n"
  "The package holds the window program velmaro, the command-line companion\n"
  "velmaro-cli, and the calendar engine as a static library with its header\n"
  "and CMake package (find_package(Velmaro), target Velmaro::engine).")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELMARO_HOMEPAGE})
find_program(VELMARO_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(VELMARO_DPKG_SHLIBDEPS)
if(VELMARO_DPKG_SHLIBDEPS)
  # dpkg-shlibdeps adds the libraries the programs link, with their versions:
  # libc6, libstdc++6, libswe2.0 and Qt's libqt6core6, libqt6gui6 and
  # libqt6widgets6.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# The precise model reads the Swiss Ephemeris files of swe-basic-data; the
# library itself (libswe2.0) comes from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "swe-basic-data")
if(NOT VELMARO_DPKG_SHLIBDEPS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libswe2.0")
endif()
if(TARGET velmaro)
  # The window's Korean texts need a Hangul and Hanja font. Qt's xcb platform
  # plugin comes with libqt6gui6.
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-nanum")
  if(NOT VELMARO_DPKG_SHLIBDEPS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4)")
  endif()
endif()
# velmaro-cli's completion works where bash's completion is set up.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")
# Control files with the permissions Debian's policy gives them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
