# What `cmake --install` puts where, and the packages made from it with
# `cpack --preset deb` (the programs in /usr/bin, as Debian lays out a package)
# or `cpack --preset zip` (the Windows programs, with a guide for Windows
# users, a launcher, the licence and the manual pages as HTML).
# exercise-check goes with them: it checks a learner's own version of one.
install(TARGETS ${PROGRAMS} exercise-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Each manual page as it is packaged: its footer names the version of
# project() above, whatever version its source names.
set(manual_sources "")
foreach(program IN LISTS PROGRAMS ITEMS exercise-check)
  list(APPEND manual_sources ${program}/${program}.1 ${program}/${program}.ko.1)
endforeach()
# What the five have in common, as man 7 korean-console-exercises.
list(APPEND manual_sources docs/${PROJECT_NAME}.7 docs/${PROJECT_NAME}.ko.7)
set(manual_pages "")
foreach(page IN LISTS manual_sources)
  set(source ${PROJECT_SOURCE_DIR}/${page})
  get_filename_component(name ${page} NAME)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  if(NOT text MATCHES "^\\.TH [^\n]*\"${PROJECT_NAME}[ \"]")
    message(FATAL_ERROR "${source}: its .TH line names no \"${PROJECT_NAME} VERSION\"")
  endif()
  string(REGEX REPLACE "^(\\.TH [^\n]*\")${PROJECT_NAME}[^\"]*\""
         "\\1${PROJECT_NAME} ${PROJECT_VERSION}\"" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/man/${name} "${text}")
  list(APPEND manual_pages ${PROJECT_BINARY_DIR}/man/${name})
endforeach()
if(WIN32)
  # The guide is UTF-8 with a BOM and CR LF line ends, as every Notepad reads
  # it; the launcher is CR LF, as cmd reads a batch file. The README, for
  # those who build the programs, stays out: the guide says what a user needs.
  # The licence gets the extension and the line ends that Windows expects.
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(packaging/README-Windows.txt README-Windows.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README-Windows.txt packaging/open-console.bat
                ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
else()
  # The README for the one who installed the programs, not the clone's front page.
  install(FILES packaging/README-installed.txt DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README)
  install(FILES LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  foreach(program IN LISTS PROGRAMS ITEMS exercise-check)
    install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/man/${program}.ko.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/ko/man1 RENAME ${program}.1)
  endforeach()
  # What the five have in common, as man 7 korean-console-exercises.
  install(FILES ${PROJECT_BINARY_DIR}/man/${PROJECT_NAME}.7 DESTINATION ${CMAKE_INSTALL_MANDIR}/man7)
  install(FILES ${PROJECT_BINARY_DIR}/man/${PROJECT_NAME}.ko.7
          DESTINATION ${CMAKE_INSTALL_MANDIR}/ko/man7 RENAME ${PROJECT_NAME}.7)
endif()

set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_STRIP_FILES ON)
# The folders a package holds are 0755 whatever the builder's umask (0002 on
# Ubuntu, and on Debian with user private groups), so that its bytes are too.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # Windows's "Extract All" unpacks into a folder named after the .zip: the
  # files go straight there, not into a folder of the same name inside it.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  # The same files in the same order, whatever the file system's order.
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/zip-order.cmake)
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/zip-pages.cmake)
  set(CPACK_MANUAL_INDEX ${PROJECT_SOURCE_DIR}/packaging/manual-index.html.in)
  set(CPACK_MANUAL_STYLE ${PROJECT_SOURCE_DIR}/packaging/manual.css)
  set(CPACK_MANUAL_PROGRAMS ${PROGRAMS} exercise-check)
  set(CPACK_MANUAL_PAGES ${manual_pages})
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # Depends from what the programs link
  # Nobody's placeholder: making the .deb stops until someone answers for it.
  set(PACKAGE_MAINTAINER "" CACHE STRING "Who answers for the .deb: 'Name <address>'")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PACKAGE_MAINTAINER}")
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake)
  # Turns the installed tree into what Debian's policy asks of a package.
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian-tree.cmake)
  # The .deb's own members take no mode from the builder's umask.
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-members.cmake)
  set(CPACK_DEBIAN_DOCDIR ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_DEBIAN_MANDIR ${CMAKE_INSTALL_MANDIR})
endif()
include(CPack)
