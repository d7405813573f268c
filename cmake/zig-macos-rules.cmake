# Read by CMake after its own rules for the toolchain of zig-macos.cmake.
foreach(lang C CXX)
  set(CMAKE_${lang}_VERBOSE_FLAG "-v") # without -Wl,-v
endforeach()
