# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the package's
# file times are the sources' time, the one the build used.
# CPACK_YW_SOURCE_DATE_EPOCH_COMMAND is scripts/source-date-epoch, which
# keeps a SOURCE_DATE_EPOCH the user set.
execute_process(COMMAND ${CPACK_YW_SOURCE_DATE_EPOCH_COMMAND}
  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/source-date-epoch failed: the package's file times are unknown")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
