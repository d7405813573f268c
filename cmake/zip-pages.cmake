# Run by cpack before it makes the .zip: each manual page, English and
# Korean, as HTML in manual/, for a Windows that has no man. mandoc is thus
# needed for the .zip only. Its HTML declares UTF-8 and writes every
# character beyond ASCII as a reference, so the pages show right anywhere.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()

find_program(MANDOC mandoc)
if(NOT MANDOC)
  message(FATAL_ERROR "The .zip's manual pages are made with mandoc, which is missing "
                      "(on Debian: apt-get install mandoc).")
endif()
set(manual ${CPACK_TEMPORARY_DIRECTORY}/manual)
file(MAKE_DIRECTORY ${manual})
foreach(page IN LISTS CPACK_MANUAL_PAGES)
  cmake_path(GET page FILENAME name)
  string(REGEX REPLACE "\\.1$" ".html" name ${name})
  execute_process(COMMAND ${MANDOC} -K utf-8 -T html ${page}
                  OUTPUT_FILE ${manual}/${name} COMMAND_ERROR_IS_FATAL ANY)
  # The same modes whatever the builder's umask, as the installed files have.
  file(CHMOD ${manual}/${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
