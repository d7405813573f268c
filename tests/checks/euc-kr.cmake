# EUC-KR is the same choice as CP949: built with it, each program is the CP949
# one byte for byte. A build of its own, with this build's compiler, toolchain
# and flags, against this build's programs.
#   cmake -DBUILD=FOLDER -DREFERENCE=FOLDER -DGENERATOR=NAME [-DTOOLCHAIN=FILE]
#         -DCOMPILER=PATH -DBUILD_TYPE=NAME -DFLAGS=... -DLINK_FLAGS=... -P euc-kr.cmake
cmake_minimum_required(VERSION 3.25)
set(source ${CMAKE_CURRENT_LIST_DIR}/../..)
include(${source}/cmake/project-info.cmake)
set(options -DCONSOLE_ENCODING=EUC-KR -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
            -DCMAKE_CXX_COMPILER=${COMPILER} "-DCMAKE_CXX_FLAGS=${FLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
if(TOOLCHAIN)
  list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${BUILD} -G "${GENERATOR}" ${options}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --parallel --target ${PROGRAMS}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(program IN LISTS PROGRAMS)
  file(GLOB made RELATIVE ${REFERENCE} ${REFERENCE}/${program} ${REFERENCE}/${program}.exe)
  if(NOT made)
    message(FATAL_ERROR "no ${program} in ${REFERENCE}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILD}/bin/${made} ${REFERENCE}/${made}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${program} built for EUC-KR is not the CP949 one: "
                        "${BUILD}/bin/${made} and ${REFERENCE}/${made} differ")
  endif()
endforeach()
message("EUC-KR gives the CP949 programs of ${REFERENCE}, byte for byte.")
