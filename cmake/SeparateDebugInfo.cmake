# The Windows programs ship without their debug information: Wine (and
# Windows) load a MinGW image section by section into memory, the DWARF
# sections too, which would add megabytes to every run. The debug
# information goes to bin/.debug/NAME.debug, where gdb finds it through the
# program's debug link.
function(yw_separate_debug_info target)
  if(NOT CMAKE_OBJCOPY OR NOT CMAKE_STRIP)
    return()
  endif()
  set(debug_dir $<TARGET_FILE_DIR:${target}>/.debug)
  set(debug_file ${debug_dir}/$<TARGET_FILE_NAME:${target}>.debug)
  # objcopy and strip write the header's TimeDateStamp again: the sources'
  # time, as the linker did (cmake/Reproducible.cmake), which the program
  # is linked again for when it changes.
  set(source_date ${YW_SOURCE_DATE_RUN})
  add_dependencies(${target} yw_source_date)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${YW_SOURCE_DATE_FILE})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debug_dir}
    COMMAND ${source_date} ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
    COMMAND ${source_date} ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${target}>
    COMMAND ${source_date} ${CMAKE_OBJCOPY} --add-gnu-debuglink=${debug_file} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
