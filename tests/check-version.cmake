# Runs exercise-check on one version of an exercise, as a learner and as a
# script would, and checks its status, the words that name the fault in
# English and, where the report is UTF-8, in Korean, and its JSON lines.
#   cmake -DCHECKER=... [-DEMULATOR=...] -DARGS='exercise|program|...' -DSTATUS=n
#         [-DENGLISH=regex] [-DKOREAN=regex] [-DJSON=regex] [-DNOT_JSON=regex] -P check-version.cmake
string(REPLACE | ";" EMULATOR "${EMULATOR}")
string(REPLACE | ";" ARGS "${ARGS}")
set(languages en)
if(DEFINED KOREAN)
  list(APPEND languages ko)
endif()
foreach(language IN LISTS languages)
  execute_process(COMMAND ${EMULATOR} ${CHECKER} --lang=${language} ${ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report_${language} ERROR_VARIABLE errors)
  if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "status ${status}, not ${STATUS}:\n${report_${language}}${errors}")
  endif()
endforeach()
if(DEFINED ENGLISH AND NOT report_en MATCHES "${ENGLISH}")
  message(FATAL_ERROR "the report does not say '${ENGLISH}':\n${report_en}${errors}")
endif()
if(DEFINED KOREAN AND NOT report_ko MATCHES "${KOREAN}")
  message(FATAL_ERROR "the Korean report does not say '${KOREAN}':\n${report_ko}")
endif()
execute_process(COMMAND ${EMULATOR} ${CHECKER} --json ${ARGS} OUTPUT_VARIABLE json)
if(DEFINED JSON AND NOT json MATCHES "${JSON}")
  message(FATAL_ERROR "the JSON lines do not hold '${JSON}':\n${json}")
endif()
if(DEFINED NOT_JSON AND json MATCHES "${NOT_JSON}")
  message(FATAL_ERROR "the JSON lines hold '${NOT_JSON}':\n${json}")
endif()
message("${report_en}")
