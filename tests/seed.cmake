# The inputs that exercise-check draws: the same for the same seed, each
# time it is asked, others for another seed, and others at each run that is
# given none.
#   cmake -DCHECKER=... [-DEMULATOR=...] -P seed.cmake
string(REPLACE | ";" EMULATOR "${EMULATOR}")
foreach(seed 7 7 8 none none)
  set(given --seed=${seed})
  if(seed STREQUAL "none")
    set(given)
  endif()
  execute_process(COMMAND ${EMULATOR} ${CHECKER} ${given} --inputs quadsum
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
list(GET digests 3 fresh)
list(GET digests 4 fresh_again)
if(NOT first STREQUAL again OR first STREQUAL other OR fresh STREQUAL fresh_again)
  message(FATAL_ERROR "seeds 7, 7, 8 and two runs without one gave the inputs ${digests}")
endif()
