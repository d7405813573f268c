# A manual page's text as the Windows .zip's HTML gives it: without the
# blocks between the comments {posix and posix}, which only Linux and macOS
# can run, and with the lines after the comment zip:, which are the .zip's
# own. Run as a script (cmake -DPAGE=... -DOUT=... -P), it writes that text
# to OUT, for CI to check as it checks the pages.
function(zip_page_text page out)
  file(READ ${page} text)
  string(FIND "${text}" "\n.\\\" {posix\n" begin)
  while(NOT begin EQUAL -1)
    string(SUBSTRING "${text}" ${begin} -1 rest)
    string(FIND "${rest}" "\n.\\\" posix}\n" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${page}: a {posix block without its end")
    endif()
    string(SUBSTRING "${text}" 0 ${begin} before)
    math(EXPR after "${end} + 11") # the block's last line end stays
    string(SUBSTRING "${rest}" ${after} -1 rest)
    set(text "${before}${rest}")
    string(FIND "${text}" "\n.\\\" {posix\n" begin)
  endwhile()
  string(REPLACE "\n.\\\" zip: " "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED PAGE)
  zip_page_text(${PAGE} text)
  file(WRITE ${OUT} "${text}")
endif()
