# The Linux programs are built with Debian's hardening flags, the ones
# dpkg-buildflags gives a package built with hardening=+all: fortified C
# library calls, a stack protector, format-string checks, and full RELRO
# with immediate binding. Debian's compiler makes position-independent
# executables by default. Only those flags are taken: the optimisation and
# debug flags stay the build type's. Stack clash protection and control-flow
# protection, which Debian 12's dpkg does not give yet, are added where the
# compiler takes them (the linked programs are marked for control-flow
# protection only where the C library's start files are too, which Debian
# 12's are not). Without dpkg-buildflags the build goes on without Debian's
# flags.
include(CheckCXXCompilerFlag)
set(YW_EXTRA_HARDENING)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "YW_CXX_TAKES${flag}" takes)
  check_cxx_compiler_flag(${flag} ${takes})
  if(${takes})
    list(APPEND YW_EXTRA_HARDENING ${flag})
  else()
    message(STATUS "${CMAKE_CXX_COMPILER} does not take ${flag}: building without it")
  endif()
endforeach()
add_compile_options(${YW_EXTRA_HARDENING})

find_program(YW_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT YW_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

set(hardening_compile)
set(hardening_link)
set(taken)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${YW_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(STATUS "dpkg-buildflags --get ${kind} failed: building without Debian's hardening flags")
    return()
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  foreach(flag ${flags})
    if(flag MATCHES "^-D_FORTIFY_SOURCE=")
      # The C library fortifies its calls only in optimised code, and warns
      # where there is none.
      list(APPEND hardening_compile $<$<NOT:$<CONFIG:Debug>>:${flag}>)
      list(APPEND taken ${flag})
    elseif(flag MATCHES "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security|-fPIE$)")
      list(APPEND hardening_compile ${flag})
      list(APPEND taken ${flag})
    elseif(flag MATCHES "^(-Wl,-z,relro|-Wl,-z,now|-pie)$")
      list(APPEND hardening_link ${flag})
      list(APPEND taken ${flag})
    endif()
  endforeach()
endforeach()
# Where dpkg gives them too, once.
if(YW_EXTRA_HARDENING)
  list(REMOVE_ITEM hardening_compile ${YW_EXTRA_HARDENING})
  list(APPEND taken ${YW_EXTRA_HARDENING})
endif()
list(REMOVE_DUPLICATES hardening_compile)
list(REMOVE_DUPLICATES taken)
list(JOIN taken " " taken)
message(STATUS "Debian's hardening flags: ${taken}")
add_compile_options(${hardening_compile})
add_link_options(${hardening_link})
