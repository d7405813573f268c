# The project's version and its programs, written once. CMakeLists.txt builds
# from them; a script asks for them without building:
#   cmake -DPRINT=version -P cmake/project-info.cmake    1.1.0
#   cmake -DPRINT=programs -P cmake/project-info.cmake   the names, one a line
set(project_version 1.1.0)
set(PROGRAMS scoresheet trimavg quadsum paritycount rangesums)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(PRINT STREQUAL "version")
    set(shown "${project_version}")
  elseif(PRINT STREQUAL "programs")
    string(JOIN "\n" shown ${PROGRAMS})
  else()
    message(FATAL_ERROR "PRINT must be version or programs, not '${PRINT}'")
  endif()
  # On standard output, which message() leaves alone.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${shown}")
endif()
