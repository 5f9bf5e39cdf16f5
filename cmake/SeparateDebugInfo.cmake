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
  # SOURCE_DATE_EPOCH=0: objcopy and strip keep the header's TimeDateStamp
  # at 0, as the linker wrote it (cmake/Reproducible.cmake).
  set(no_time ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debug_dir}
    COMMAND ${no_time} ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
    COMMAND ${no_time} ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${target}>
    COMMAND ${no_time} ${CMAKE_OBJCOPY} --add-gnu-debuglink=${debug_file} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
