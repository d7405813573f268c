# Run by cpack once it has made the .zip. cpack adds the files in the order
# that the file system lists them, which differs from one file system to
# another (ext4 hashes names with a seed of its own), so the same build could
# give other bytes elsewhere. The .zip is made again from the same tree, its
# files sorted by name.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()

# The files at the .zip's top, with no folder around them.
set(top ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${top} ${top}/*)
list(SORT entries)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE ${zip})
  # cmake -E tar dates every file by SOURCE_DATE_EPOCH where it is set, as
  # cpack does. A .zip holds local times: in UTC they are the same anywhere.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${entries}
    WORKING_DIRECTORY ${top} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
