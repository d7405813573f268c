# Cross-builds 64-bit Windows programs with Debian's MinGW-w64 GCC
# (g++-mingw-w64-x86-64-posix) and runs what it builds, the tests, under Wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix) # GoogleTest asks for C too
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine's own notes on standard error would spoil the tests' exact bytes.
# Debian 13's Wine aborts at start wherever TMPDIR is set.
set(CMAKE_CROSSCOMPILING_EMULATOR env -u TMPDIR WINEDEBUG=-all /usr/lib/wine/wine64)
