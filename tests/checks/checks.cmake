# Checks of the product beyond what the programs answer, each under a label of
# its own (ctest -L by-hand, and so on): the by-hand builds, the blocks the
# programs share, EUC-KR, and .gitignore. None needs root; CI's stages call
# them by their labels.
set(checks ${CMAKE_CURRENT_LIST_DIR})
function(check name label)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()

check(gitignore gitignore -P ${checks}/gitignore.cmake)
check(shared-code shared-code -DWHAT=code -P ${checks}/shared.cmake)
check(shared-pages shared-pages -DWHAT=pages -P ${checks}/shared.cmake)

# Each command of docs/by-hand.md where its compiler is there, as the command
# names it: this build's own, or on Linux the other on PATH, which builds for
# the same system. A cross build runs its own compiler's commands with it in
# place of their first word, where an emulator can run what it builds. Each
# command's programs are held against this build's of the same encoding: its
# own, or the tests' build in the other encoding.
string(JOIN | emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
function(by_hand compiler encoding pattern)
  set(families GNU g++ Clang clang++ AppleClang clang++ MSVC cl)
  list(FIND families "${CMAKE_CXX_COMPILER_ID}" at)
  set(own "")
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET families ${at} own)
  endif()
  set(stand_in "")
  if(CMAKE_CROSSCOMPILING)
    if(NOT own STREQUAL compiler OR NOT emulator)
      return()
    endif()
    set(stand_in ${CMAKE_CXX_COMPILER})
  elseif(own STREQUAL compiler OR CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    string(MAKE_C_IDENTIFIER "by_hand_${compiler}" found)
    find_program(${found} ${compiler})
    if(NOT ${found})
      return()
    endif()
  else()
    return()
  endif()
  if(encoding STREQUAL CONSOLE_ENCODING)
    set(reference $<TARGET_FILE_DIR:scoresheet>/PROGRAM)
  elseif(TARGET scoresheet_${encoding})
    set(reference $<TARGET_FILE_DIR:scoresheet_${encoding}>/PROGRAM_${encoding})
  else()
    return()
  endif()
  string(TOLOWER ${encoding} name)
  set(name by-hand.${compiler}.${name})
  check(${name} by-hand "-DPATTERN=${pattern}" -DREFERENCE=${reference} "-DCOMPILER=${stand_in}"
        -DCHECKER=$<TARGET_FILE:exercise-check> "-DEMULATOR=${emulator}"
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name} -P ${checks}/by-hand.cmake)
endfunction()
by_hand(g++ UTF-8 "^g\\+\\+ -std=c\\+\\+11 .* -o scoresheet main\\.cpp$")
by_hand(g++ CP949 "^g\\+\\+ .*-fexec-charset=CP949")
by_hand(clang++ UTF-8 "^clang\\+\\+ ")
by_hand(cl UTF-8 "^cl .*/utf-8")
by_hand(cl CP949 "^cl .*/execution-charset:\\.949")

# A build of its own with EUC-KR, where this one is CP949. MSVC writes the
# link's time into each program, so that no two builds are alike.
if(CONSOLE_ENCODING STREQUAL "CP949" AND NOT MSVC)
  check(euc-kr euc-kr -DBUILD=${CMAKE_CURRENT_BINARY_DIR}/euc-kr
        -DREFERENCE=$<TARGET_FILE_DIR:scoresheet> "-DGENERATOR=${CMAKE_GENERATOR}"
        -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE} -DCOMPILER=${CMAKE_CXX_COMPILER}
        -DBUILD_TYPE=${CMAKE_BUILD_TYPE} "-DFLAGS=${CMAKE_CXX_FLAGS}"
        "-DLINK_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
        -P ${checks}/euc-kr.cmake)
endif()
