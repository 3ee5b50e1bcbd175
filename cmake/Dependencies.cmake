# Every system library, found once and used as an imported target.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(SDL2 REQUIRED)

pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft cairo-pdf cairo-ps cairo-svg freetype2 fontconfig)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(FAAD REQUIRED IMPORTED_TARGET faad2)

if(KESTRUNE_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

if(KESTRUNE_WITH_GUI)
  # Bitmaps kept on the X server are written with plain Xlib requests.
  find_package(X11 REQUIRED)
  # CMake 3.25 has no imported wx target: build one from FindwxWidgets's
  # variables rather than its directory-wide use file.
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS xrc html adv core xml base)
  add_library(kestrune_wx INTERFACE)
  target_include_directories(kestrune_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(kestrune_wx INTERFACE ${wxWidgets_DEFINITIONS})
  separate_arguments(kestrune_wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
  target_compile_options(kestrune_wx INTERFACE ${kestrune_wx_flags})
  target_link_libraries(kestrune_wx INTERFACE ${wxWidgets_LIBRARIES})
endif()
