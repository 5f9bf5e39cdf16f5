# Two builds of one commit give the same bytes, wherever the tree lies,
# whenever and by whom it is built (make reproducible checks it).
#
# Where the tree lies: the source and build folders' paths, which the
# compiler writes into the debug information (and so into the ELF build ID
# and the Windows debug link's checksum), are written as "." and "build".
# The later map wins where both match, so the build folder inside the
# source tree comes second.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT YW_SANITIZE AND NOT YW_FUZZ)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
endif()

# The sources' time (scripts/source-date-epoch: SOURCE_DATE_EPOCH, else the
# last commit's time), which the packages date their files with, in a file
# that changes only when that time does, so that what holds it is made
# again then and only then. Targets that read YW_SOURCE_DATE_FILE depend
# on yw_source_date.
set(YW_SOURCE_DATE_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
add_custom_target(yw_source_date
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/source-date-epoch --write ${YW_SOURCE_DATE_FILE}
  BYPRODUCTS ${YW_SOURCE_DATE_FILE}
  COMMENT "Reading the time of the sources"
  VERBATIM)

# When: a Windows program's header (TimeDateStamp) holds the sources' time,
# not the build's. binutils' linker, strip and objcopy write the time of
# SOURCE_DATE_EPOCH where it is set, so they run under
# scripts/source-date-epoch --run (cmake/SeparateDebugInfo.cmake for strip
# and objcopy). A stamp of 0 (the linker's --no-insert-timestamp) would be
# as reproducible, but Wine does not reliably start a program that has one
# (seen with the help tests' stand-in browser).
set(YW_SOURCE_DATE_RUN ${PROJECT_SOURCE_DIR}/scripts/source-date-epoch --run)
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CMAKE_CXX_LINKER_LAUNCHER ${YW_SOURCE_DATE_RUN})
endif()
