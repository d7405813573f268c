# Runs exercise-check on one version of an exercise, as a learner and as a
# script would, and checks its status; the verdict, in its first and last
# line; the words that name the fault, in English and in Korean; that no
# byte a terminal acts on reaches it; and its JSON lines.
#   cmake -DCHECKER=... [-DEMULATOR=...] -DARGS='exercise|program|...' -DSTATUS=n
#         [-DVERDICT=PASS|FAIL|ERROR] [-DLAST=regex] [-DENGLISH=regex] [-DNOT_ENGLISH=regex]
#         [-DKOREAN=regex] [-DICONV=iconv] [-DNO_KOREAN=ON] [-DERRORS=regex] [-DTO=file]
#         [-DJSON=regex] [-DNOT_JSON=regex] -P check-version.cmake
# CMake's regular expressions match bytes, and the Korean words are UTF-8:
# ICONV, where given, converts a CP949 build's reports first, and
# NO_KOREAN leaves what is not ASCII unread where there is no such converter.
string(REPLACE | ";" EMULATOR "${EMULATOR}")
string(REPLACE | ";" ARGS "${ARGS}")
# The bytes that no test's command line keeps, written as <ESC> and <BEL>.
string(ASCII 27 escape)
string(ASCII 7 bell)
string(REPLACE "<ESC>" "${escape}" ARGS "${ARGS}")
string(REPLACE "<BEL>" "${bell}" ARGS "${ARGS}")
set(languages en)
if((DEFINED KOREAN OR DEFINED VERDICT) AND NOT NO_KOREAN)
  list(APPEND languages ko)
endif()
set(to)
if(DEFINED TO)
  set(to OUTPUT_FILE ${TO})
endif()
# Every byte below a space but the line end, and DEL: none is to reach a terminal.
set(controls)
foreach(code RANGE 1 31)
  if(NOT code EQUAL 10)
    string(ASCII ${code} control)
    string(APPEND controls "${control}")
  endif()
endforeach()
string(ASCII 127 control)
string(APPEND controls "${control}")

foreach(language IN LISTS languages)
  execute_process(COMMAND ${EMULATOR} ${CHECKER} --lang=${language} ${ARGS} ${to}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "status ${status}, not ${STATUS}:\n${report}${errors}")
  endif()
  string(REPLACE "\r\n" "\n" report "${report}") # as Windows's C library writes a line end
  if(report MATCHES "[${controls}]")
    message(FATAL_ERROR "the report holds a byte that a terminal acts on:\n${report}")
  endif()
  # The English report holds the program's Korean text too.
  if(DEFINED ICONV)
    string(RANDOM LENGTH 16 name) # of a file of its own: tests run side by side
    set(file ${CMAKE_CURRENT_BINARY_DIR}/report-${name}.cp949)
    file(WRITE ${file} "${report}")
    execute_process(COMMAND ${ICONV} -f CP949 -t UTF-8 ${file}
                    OUTPUT_VARIABLE report RESULT_VARIABLE converted)
    file(REMOVE ${file})
    if(NOT converted EQUAL 0)
      message(FATAL_ERROR "the report is not CP949")
    endif()
  endif()
  set(report_${language} "${report}")
endforeach()

if(DEFINED ERRORS AND NOT errors MATCHES "${ERRORS}")
  message(FATAL_ERROR "standard error does not say '${ERRORS}':\n${errors}")
endif()
if(DEFINED VERDICT)
  # The first line and the last say it, in a sentence in each language.
  set(PASS_en "PASS: ")
  set(FAIL_en "FAIL: ")
  set(ERROR_en "Could not check ")
  set(PASS_ko "통과: ")
  set(FAIL_ko "실패: ")
  set(ERROR_ko "검사하지 못했습니다: ")
  foreach(language IN LISTS languages)
    string(REGEX MATCH "^[^\n]*" first "${report_${language}}")
    string(REGEX MATCH "[^\n]*\n$" last "${report_${language}}")
    string(FIND "${first}" "${${VERDICT}_${language}}" at_first)
    string(FIND "${last}" "${${VERDICT}_${language}}" at_last)
    if(NOT at_first EQUAL 0 OR (NOT VERDICT STREQUAL "ERROR" AND NOT at_last EQUAL 0))
      message(FATAL_ERROR "the report's first and last lines do not say "
                          "'${${VERDICT}_${language}}':\n${report_${language}}")
    endif()
  endforeach()
  string(REGEX MATCH "[^\n]*\n$" last "${report_en}")
  if(DEFINED LAST AND NOT last MATCHES "${LAST}")
    message(FATAL_ERROR "the last line does not say '${LAST}':\n${last}")
  endif()
endif()
# Without a converter, what is not ASCII in a CP949 report can't be read.
set(high)
foreach(code RANGE 128 255)
  string(ASCII ${code} byte)
  string(APPEND high "${byte}")
endforeach()
if(NO_KOREAN AND ENGLISH MATCHES "[${high}]")
  unset(ENGLISH)
endif()
if(DEFINED ENGLISH AND NOT report_en MATCHES "${ENGLISH}")
  message(FATAL_ERROR "the report does not say '${ENGLISH}':\n${report_en}${errors}")
endif()
if(DEFINED NOT_ENGLISH AND report_en MATCHES "${NOT_ENGLISH}")
  message(FATAL_ERROR "the report says '${NOT_ENGLISH}':\n${report_en}")
endif()
if(DEFINED KOREAN AND NOT NO_KOREAN AND NOT report_ko MATCHES "${KOREAN}")
  message(FATAL_ERROR "the Korean report does not say '${KOREAN}':\n${report_ko}")
endif()
if(DEFINED JSON OR DEFINED NOT_JSON)
  execute_process(COMMAND ${EMULATOR} ${CHECKER} --json ${ARGS} OUTPUT_VARIABLE json)
  if(DEFINED JSON AND NOT json MATCHES "${JSON}")
    message(FATAL_ERROR "the JSON lines do not hold '${JSON}':\n${json}")
  endif()
  if(DEFINED NOT_JSON AND json MATCHES "${NOT_JSON}")
    message(FATAL_ERROR "the JSON lines hold '${NOT_JSON}':\n${json}")
  endif()
endif()
message("${report_en}")
