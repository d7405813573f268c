# Run by cpack before it makes the .zip: each manual page, English and
# Korean, as HTML in manual/, for a Windows that has no man, with a start
# page and a stylesheet of our own. mandoc is thus needed for the .zip only.
# Its HTML declares UTF-8 and writes every character beyond ASCII as a
# reference, so the pages show right anywhere.
#
# mandoc links the stylesheet (-O style). What it cannot do for man(7)
# pages is done here, each at one fixed spot of its output: the page's
# language, the links to the start page and to the other language, and the
# links of .BR name (1) (mandoc 1.14 links only mdoc's .Xr).
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()

find_program(MANDOC mandoc)
if(NOT MANDOC)
  message(FATAL_ERROR "The .zip's manual pages are made with mandoc, which is missing "
                      "(on Debian: apt-get install mandoc).")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/zip-page-text.cmake)
set(manual ${CPACK_TEMPORARY_DIRECTORY}/manual)
file(MAKE_DIRECTORY ${manual})

# Replaces the one spot `anchor` in `html`, which mandoc's output must hold.
function(splice anchor replacement)
  string(FIND "${html}" "${anchor}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "mandoc's HTML of ${name} has no '${anchor}'")
  endif()
  string(REPLACE "${anchor}" "${replacement}" html "${html}")
  set(html "${html}" PARENT_SCOPE)
endfunction()

set(index_ko "")
set(index_en "")
foreach(page IN LISTS CPACK_MANUAL_PAGES)
  cmake_path(GET page FILENAME name)
  string(REGEX REPLACE "(\\.ko)?\\.[17]$" "" program ${name})
  string(REGEX MATCH "[17]$" section ${name})
  # Above each page, the way to the start page and to the other language.
  if(name MATCHES "\\.ko\\.[17]$")
    set(lang ko)
    set(suffix .ko)
    string(CONCAT nav "<a href=\"index.html\">설명서 목록</a>"
                      "<a href=\"${program}.html\" hreflang=\"en\" lang=\"en\">English</a>")
  else()
    set(lang en)
    set(suffix "")
    string(CONCAT nav "<a href=\"index.html#en\">All manual pages</a>"
                      "<a href=\"${program}.ko.html\" hreflang=\"ko\" lang=\"ko\">한국어</a>")
  endif()
  # The page as the .zip's reader needs it, without what only Linux and macOS run.
  zip_page_text(${page} text)
  file(WRITE ${manual}/${program}${suffix}.${section} "${text}")
  execute_process(COMMAND ${MANDOC} -K utf-8 -T html -O style=manual.css
                          ${manual}/${program}${suffix}.${section}
                  OUTPUT_VARIABLE html COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${manual}/${program}${suffix}.${section})
  splice("\n<html>\n" "\n<html lang=\"${lang}\">\n")
  splice("\n<body>\n" "\n<body>\n<nav class=\"links\">${nav}</nav>\n")
  # Each other program the page names, in its own language.
  foreach(other IN LISTS CPACK_MANUAL_PROGRAMS ITEMS korean-console-exercises)
    set(other_section 1)
    if(other STREQUAL korean-console-exercises)
      set(other_section 7)
    endif()
    if(NOT other STREQUAL program)
      string(REPLACE "<b>${other}</b>(${other_section})"
             "<a class=\"Xr\" href=\"${other}${suffix}.html\">${other}(${other_section})</a>"
             html "${html}")
    endif()
  endforeach()
  file(WRITE ${manual}/${program}${suffix}.html "${html}")

  # The start page gives the page's NAME line, the first paragraph, without the name.
  string(REGEX MATCH "<p class=\"Pp\">[^<]*" summary "${html}")
  string(REGEX REPLACE "^<p class=\"Pp\">${program} - " "" summary "${summary}")
  string(REGEX REPLACE "[ \n]+" " " summary "${summary}")
  string(APPEND index_${lang}
         "<li><a href=\"${program}${suffix}.html\">${program}</a> &#x2014; ${summary}</li>\n")
endforeach()

set(VERSION ${CPACK_PACKAGE_VERSION})
set(KO "${index_ko}")
set(EN "${index_en}")
file(READ ${CPACK_MANUAL_INDEX} index)
string(CONFIGURE "${index}" index @ONLY)
file(WRITE ${manual}/index.html "${index}")
file(COPY_FILE ${CPACK_MANUAL_STYLE} ${manual}/manual.css)

# The same modes whatever the builder's umask, as the installed files have.
file(GLOB made ${manual}/*)
file(CHMOD ${made} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
