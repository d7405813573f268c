# Run by cpack once it has made the .deb. Its three members (debian-binary,
# control.tar.gz, data.tar.gz) go into the ar archive with the modes that
# their files got from the builder's umask: 0664 under umask 0002. Debian's
# own dpkg-deb writes 100644 for each, and so, whatever the umask, does this.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE ${deb} size)
  # After the 8-byte magic, each member is a 60-byte header, the member, and a
  # byte of padding to an even offset. The header holds the mode in octal at
  # 40 (8 bytes) and the member's size in decimal at 48 (10 bytes).
  set(at 8)
  while(at LESS size)
    file(READ ${deb} header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_at "${at} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
              sh ${deb} ${mode_at}
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
