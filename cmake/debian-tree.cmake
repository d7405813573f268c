# Run by cpack once it has installed the programs in its staging tree, and
# before it makes the .deb of that tree: what Debian's policy asks of a
# package beyond the plain install. Documentation and manual pages are
# compressed with gzip -9n (no name, no time: the same bytes every time), the
# licence becomes the machine-readable copyright file, and the changelog
# takes Debian's form.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(tree ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${tree}/${CPACK_DEBIAN_DOCDIR})

function(compress file)
  execute_process(COMMAND gzip -9n ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# DEP-5: the licence's own words, with its copyright line as the Copyright field.
file(READ ${doc}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(holders ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*Copyright [^\n]*\n\n" "" terms "${licence}")
string(REGEX REPLACE "\n+$" "" terms "${terms}")
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE ${doc}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${CPACK_PACKAGE_NAME}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${holders}\n"
  "License: Expat\n"
  " ${terms}\n")
file(REMOVE ${doc}/LICENSE)

# The package is native (it is made where the programs are), so its changelog
# is the project's own, in Debian's form: this release's notes, signed by the
# maintainer and dated by SOURCE_DATE_EPOCH where it is set.
file(READ ${doc}/CHANGELOG.md notes)
string(REGEX MATCH "\n## ${CPACK_PACKAGE_VERSION}\n\n([^#]*)" _ "${notes}")
string(REGEX REPLACE "\n+$" "" notes "${CMAKE_MATCH_1}")
if(notes STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md has no notes for ${CPACK_PACKAGE_VERSION}")
endif()
string(REGEX REPLACE "\n  ([^ ])" "\n    \\1" notes "${notes}")
string(REGEX REPLACE "(^|\n)- " "\\1  * " notes "${notes}")
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
  "${notes}\n\n"
  " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n")
file(REMOVE ${doc}/CHANGELOG.md)
# The files written here took their mode from the umask; a package's are 0644.
file(CHMOD ${doc}/copyright ${doc}/changelog
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(file README.md changelog)
  compress(${doc}/${file})
endforeach()

file(GLOB_RECURSE pages ${tree}/${CPACK_DEBIAN_MANDIR}/*.1 ${tree}/${CPACK_DEBIAN_MANDIR}/*.7)
foreach(page IN LISTS pages)
  compress(${page})
endforeach()

# cpack makes the tree's first folders (usr/, usr/bin/) itself, with the
# builder's umask, which 0077 makes 0700: a package's folders are 0755.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(entry IN ITEMS ${CPACK_TEMPORARY_DIRECTORY} LISTS entries)
  if(IS_DIRECTORY ${entry})
    file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
