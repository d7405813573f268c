# A program built by hand lands in its own folder, and is no file of the
# repository: .gitignore names each, as /*/NAME.
cmake_minimum_required(VERSION 3.25)
set(source ${CMAKE_CURRENT_LIST_DIR}/../..)
include(${source}/cmake/project-info.cmake)
file(READ ${source}/.gitignore text)
string(REPLACE "\r\n" "\n" text "\n${text}\n")
foreach(program IN LISTS PROGRAMS)
  string(FIND "${text}" "\n/*/${program}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR ".gitignore does not name /*/${program}")
  endif()
endforeach()
