# Read by cpack before it makes each package, so a .deb that nobody answers
# for stops at once, before anything is installed or packed.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
  message(FATAL_ERROR "A .deb needs a maintainer, someone who answers for it. Set one, then "
                      "make the package again:\n"
                      "  cmake --preset default -DPACKAGE_MAINTAINER='Name <address>'")
endif()
