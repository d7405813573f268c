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
# The notes are all of this version's section, "## VERSION" or "## VERSION -
# DATE", up to the next "## " heading: a "#" inside a note is the note's.
file(READ ${doc}/CHANGELOG.md notes)
string(REPLACE "." "\\." version_pattern "${CPACK_PACKAGE_VERSION}")
string(REGEX MATCH "(^|\n)## ${version_pattern}( [^\n]*)?\n" heading "${notes}")
set(section "")
if(heading)
  string(FIND "${notes}" "${heading}" at)
  string(LENGTH "${heading}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${notes}" ${at} -1 section)
  string(FIND "${section}" "\n## " end)
  if(NOT end EQUAL -1)
    string(SUBSTRING "${section}" 0 ${end} section)
  endif()
endif()
string(REGEX REPLACE "^\n+" "" notes "${section}")
string(REGEX REPLACE "\n+$" "" notes "${notes}")
if(notes STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md has no notes for ${CPACK_PACKAGE_VERSION}")
endif()
# Every line of the body is indented, a note's first as Debian's "  * ".
# (A regex's ^ would match wherever the search resumes, so a line end leads.)
string(REGEX REPLACE "\n([^\n])" "\n  \\1" notes "\n${notes}")
string(REPLACE "\n  - " "\n  * " notes "${notes}")
string(SUBSTRING "${notes}" 1 -1 notes)
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
  "${notes}\n\n"
  " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n")
file(REMOVE ${doc}/CHANGELOG.md)
# The files written here took their mode from the umask; a package's are 0644.
file(CHMOD ${doc}/copyright ${doc}/changelog
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(file README changelog)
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
