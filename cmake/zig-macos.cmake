# Cross-builds macOS programs on a machine without Apple's SDK, with zig's
# toolchain: Clang, Darwin's own libc headers and libc++, and a Mach-O
# linker. ZIG names the zig program, ZIG_TARGET the target: aarch64-macos or
# x86_64-macos. Nothing it builds runs here.
set(CMAKE_SYSTEM_NAME Darwin)
if(ZIG_TARGET MATCHES "^aarch64")
  set(CMAKE_SYSTEM_PROCESSOR arm64)
else()
  set(CMAKE_SYSTEM_PROCESSOR x86_64)
endif()

# zig builds libc++ for the first program it links, CMake's test of the
# compiler, in that program's optimization: with -O3 from the start, as a
# Release build has it, the same build serves every later link.
set(CMAKE_C_COMPILER ${ZIG} cc -target ${ZIG_TARGET} -O3) # GoogleTest asks for C too
set(CMAKE_CXX_COMPILER ${ZIG} c++ -target ${ZIG_TARGET} -O3)
# zig's own archiver: GNU ar can't read Mach-O objects, so its archives have no index.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "${ZIG} ar qc <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "${ZIG} ar q <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_FINISH "${ZIG} ranlib <TARGET>")
endforeach()
# CMake's rules for Apple's Clang, read after this file, ask the linker to
# say what it links (-Wl,-v), which zig's refuses.
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/zig-macos-rules.cmake)
# CMake insists on Apple's install_name_tool for Darwin, to rewrite the
# library paths of what it installs. Building calls none; this one fails if
# anything does.
set(CMAKE_INSTALL_NAME_TOOL /bin/false)
# Every macOS has libiconv in /usr/lib, and Apple's SDK a stub of it to link
# with; zig has its headers but no stub: this one names the three calls that
# are linked, and where they are found when a Mac runs the program.
set(zig_stubs ${CMAKE_CURRENT_BINARY_DIR}/zig-stubs)
file(WRITE ${zig_stubs}/libiconv.tbd [=[--- !tapi-tbd
tbd-version:     4
targets:         [ x86_64-macos, arm64-macos ]
install-name:    '/usr/lib/libiconv.2.dylib'
current-version: 7
compatibility-version: 7
exports:
  - targets:         [ x86_64-macos, arm64-macos ]
    symbols:         [ _iconv, _iconv_close, _iconv_open ]
...
]=])
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${zig_stubs}")
