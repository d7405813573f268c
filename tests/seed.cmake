# The inputs that exercise-check draws: the same for the same seed, each
# time it is asked, and others for another seed.
#   cmake -DCHECKER=... [-DEMULATOR=...] -P seed.cmake
string(REPLACE | ";" EMULATOR "${EMULATOR}")
foreach(seed 7 7 8)
  execute_process(COMMAND ${EMULATOR} ${CHECKER} --seed=${seed} --inputs quadsum
                  OUTPUT_VARIABLE inputs RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "exercise-check --seed=${seed} --inputs quadsum: status ${status}")
  endif()
  string(MD5 digest "${inputs}")
  list(APPEND digests ${digest})
endforeach()
list(GET digests 0 first)
list(GET digests 1 again)
list(GET digests 2 other)
if(NOT first STREQUAL again OR first STREQUAL other)
  message(FATAL_ERROR "seed 7 twice, then 8, gave the inputs ${digests}")
endif()
