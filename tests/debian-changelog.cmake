# The Debian changelog that cmake/debian-tree.cmake makes from CHANGELOG.md,
# for a table of changelogs: each case runs the script in a staging tree of
# its own, as cpack does, and compares the changelog it leaves byte for byte.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P debian-changelog.cmake
set(ENV{SOURCE_DATE_EPOCH} 1798156800) # 2026-12-25 00:00:00 UTC
set(trailer "\n\n -- Someone <someone@example.org>  Fri, 25 Dec 2026 00:00:00 +0000\n")
set(failed "")

# CASE name, then the version, the CHANGELOG.md and the notes expected, or
# FAILS for a changelog that must stop the package.
function(case name version changelog expected)
  set(staging ${WORK_DIR}/${name})
  set(doc ${staging}/usr/share/doc/pkg)
  file(REMOVE_RECURSE ${staging})
  file(MAKE_DIRECTORY ${doc})
  file(WRITE ${doc}/CHANGELOG.md "${changelog}")
  file(WRITE ${doc}/README "")
  file(WRITE ${doc}/LICENSE "MIT License\n\nCopyright (c) 2026 Someone\n\nTerms.\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DCPACK_GENERATOR=DEB -DCPACK_TEMPORARY_DIRECTORY=${staging}
      -DCPACK_PACKAGING_INSTALL_PREFIX=/usr -DCPACK_DEBIAN_DOCDIR=share/doc/pkg
      -DCPACK_DEBIAN_MANDIR=share/man -DCPACK_PACKAGE_NAME=pkg
      -DCPACK_PACKAGE_VERSION=${version}
      "-DCPACK_DEBIAN_PACKAGE_MAINTAINER=Someone <someone@example.org>"
      -P ${SOURCE_DIR}/cmake/debian-tree.cmake
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(expected STREQUAL "FAILS")
    if(status EQUAL 0)
      string(APPEND failed "${name}: made a package, with no notes for ${version}\n")
    endif()
  elseif(NOT status EQUAL 0)
    string(APPEND failed "${name}: failed: ${errors}\n")
  else()
    execute_process(COMMAND gzip -dc ${doc}/changelog.gz OUTPUT_VARIABLE got)
    set(want "pkg (${version}) unstable; urgency=medium\n\n${expected}${trailer}")
    if(NOT got STREQUAL want)
      string(APPEND failed "${name}: made\n${got}not\n${want}")
    endif()
  endif()
  set(failed "${failed}" PARENT_SCOPE)
endfunction()

set(older "\n## 1.0.0\n\n- The first.\n")
case(hash_in_a_note 1.1.0
  "# Changelog\n\n## 1.1.0 - 2026-12-25\n\n- Fixes issue #12 in the reader.\n- A #\n  at a line's start: #3.\n${older}"
  "  * Fixes issue #12 in the reader.\n  * A #\n    at a line's start: #3.")
case(heading_without_date 1.1.0
  "# Changelog\n\n## 1.1.0\n\n- One.\n${older}"
  "  * One.")
case(subheadings_are_notes 1.1.0
  "## 1.1.0 - 2026-12-25\n\n### Fixed\n\n- One.\n\n#### And\n- Two.\n${older}"
  "  ### Fixed\n\n  * One.\n\n  #### And\n  * Two.")
case(last_section 1.0.0 "# Changelog\n\n## 1.1.0\n\n- New.\n${older}" "  * The first.")
case(unreleased_is_not_a_version 1.1.0 "## Unreleased\n\n- New.\n${older}" FAILS)
case(dots_are_dots 1.1.0 "## 1x1x0\n\n- Not it.\n${older}" FAILS)
case(longer_version_is_another 1.1.0 "## 1.1.01\n\n- Not it.\n${older}" FAILS)
case(empty_section 1.1.0 "## 1.1.0 - 2026-12-25\n\n## 1.0.0\n\n- The first.\n" FAILS)

if(failed)
  message(FATAL_ERROR "${failed}")
endif()
