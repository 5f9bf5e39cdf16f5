# Tests of the Windows programs. GoogleTest is built from Debian's sources
# (there is no MinGW package of it). Each test program is one CTest entry
# run under Wine, not one per test case: every Wine start costs seconds.
# All share the build's one Wine prefix, made by the first entry and whose
# wineserver the last one ends.
set(YW_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
if(NOT EXISTS ${YW_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${YW_GTEST_SOURCE}: scripts/install-deps installs them")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${YW_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# (GoogleTest's own CMake defines GTest::gtest and GTest::gtest_main.)
foreach(t gtest gtest_main)
  target_compile_options(${t} PRIVATE -w)  # their code: not held to our warnings
endforeach()

if(NOT YW_WINEPREFIX)
  set(YW_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
endif()
set(YW_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run --prefix ${YW_WINEPREFIX})
if(YW_WINEARCH)
  list(APPEND YW_WINE_RUN --arch ${YW_WINEARCH})
endif()

# Under Wine the programs run far slower than natively, and the first run
# makes the prefix.
set(YW_WINE_TIMEOUT 1800)

add_test(NAME wine_prefix COMMAND ${YW_WINE_RUN} --init)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT ${YW_WINE_TIMEOUT})
add_test(NAME wine_stop COMMAND ${YW_WINE_RUN} --stop)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

# The emulator (scripts/wine-run) is put before the program by CMake.
function(yw_add_gtests target)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT})
endfunction()

# The Windows terminal program against the Linux one, given by the build
# that knows both (make test passes it).
set(YW_LINUX_CLI "" CACHE FILEPATH "The Linux yearwise-cli to compare the Windows one with")
if(YW_LINUX_CLI)
  add_test(NAME cli_parity
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/cli-parity ${YW_LINUX_CLI} $<TARGET_FILE:yearwise-cli> ${YW_WINE_RUN})
  set_tests_properties(cli_parity PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT})
endif()

# yearwise-cli.exe /? gives the help as --help does.
add_test(NAME cli_help_request COMMAND ${CMAKE_CURRENT_LIST_DIR}/cli-help $<TARGET_FILE:yearwise-cli> ${YW_WINE_RUN})
set_tests_properties(cli_help_request PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT})

# yearwise-cli.exe --watch in the console Wine makes of a pseudo-terminal,
# read back through the same terminal model as the Linux program.
find_program(YW_HOST_PYTHON python3 REQUIRED)
add_test(NAME cli_watch_terminal
  COMMAND ${YW_HOST_PYTHON} ${PROJECT_SOURCE_DIR}/tests/cli/test_watch_terminal.py $<TARGET_FILE:yearwise-cli> ${YW_WINE_RUN})
set_tests_properties(cli_watch_terminal PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT}
  ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# Yearwise.exe read from outside: the resources the host build generated
# from res/ (icon group, strings, version record, both dialog templates)
# must be those in the program file.
# The PE files are read with Debian's python3-pefile, which the system's
# interpreter has (a Python of one's own first on PATH may not).
find_program(YW_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
if(YW_HOST_BUILD AND TARGET yearwise)
  find_program(YW_HOST_PYTHON python3 REQUIRED)
  add_test(NAME yearwise_exe_resources
    COMMAND ${YW_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/pe_resources.py $<TARGET_FILE:yearwise>
            ${YW_HOST_BUILD}/res/win32/yearwise.ico ${YW_HOST_BUILD}/res/win32/yw_rcgen)
  set_tests_properties(yearwise_exe_resources PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1 TIMEOUT 120)
endif()

# The download (make windows-package) as a user meets it: the zip unpacked
# and run from a folder of its own; the installer silently installed,
# started, installed again, uninstalled, and nothing of it left.
if(YW_PACKAGE_ZIP)
  add_test(NAME windows_zip
    COMMAND ${YW_HOST_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/test_package.py zip ${YW_PACKAGE_ZIP} ${YW_PACKAGE_VERSION}
            -- ${YW_WINE_RUN})
  set_tests_properties(windows_zip PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT}
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;WINEPREFIX=${YW_WINEPREFIX}")
endif()
if(YW_PACKAGE_SETUP)
  add_test(NAME windows_installer
    COMMAND ${YW_HOST_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/test_package.py installer ${YW_PACKAGE_SETUP}
            ${YW_PACKAGE_VERSION} ${YW_PACKAGE_PUBLISHER} -- ${YW_WINE_RUN})
  set_tests_properties(windows_installer PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT}
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;WINEPREFIX=${YW_WINEPREFIX}" RESOURCE_LOCK yearwise_install)
  # The signed download with throwaway keys: the programs as the package
  # stages them, the installer and its uninstaller, installed under Wine.
  add_test(NAME windows_signing
    COMMAND ${YW_HOST_PYTHON} ${PROJECT_SOURCE_DIR}/tests/release/test_release_sign.py authenticode
            ${CMAKE_BINARY_DIR}/res/win32/package -- ${YW_WINE_RUN})
  set_tests_properties(windows_signing PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT}
    SKIP_RETURN_CODE 77 RESOURCE_LOCK yearwise_install
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;WINEPREFIX=${YW_WINEPREFIX}")
endif()

# The download with a uxtheme.dll, msimg32.dll and version.dll beside the
# programs, each a marker of our own that records where it was loaded:
# neither program may run the first two.
if(TARGET yearwise AND TARGET yearwise-cli)
  set(planted_dir ${CMAKE_BINARY_DIR}/planted)
  foreach(dll uxtheme msimg32 version)
    add_library(planted_${dll} MODULE ${CMAKE_CURRENT_LIST_DIR}/planted/Marker.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/planted/${dll}.cpp)
    set_target_properties(planted_${dll} PROPERTIES PREFIX "" OUTPUT_NAME ${dll}
                          LIBRARY_OUTPUT_DIRECTORY ${planted_dir})
    target_compile_definitions(planted_${dll} PRIVATE YW_PLANTED_NAME=${dll})
    target_compile_options(planted_${dll} PRIVATE -fno-exceptions)
    # Undecorated export names, as the system's own libraries have; no
    # runtime library of its own to find.
    target_link_options(planted_${dll} PRIVATE -static -Wl,--kill-at)
  endforeach()
  if(YW_PACKAGE_ZIP)
    set(planted_programs --zip ${YW_PACKAGE_ZIP})
  else()
    set(planted_programs --programs $<TARGET_FILE:yearwise> $<TARGET_FILE:yearwise-cli>)
  endif()
  add_test(NAME windows_planted_libraries
    COMMAND ${YW_HOST_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/test_planted_libraries.py ${planted_dir} ${planted_programs}
            -- ${YW_WINE_RUN})
  set_tests_properties(windows_planted_libraries PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT}
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;WINEPREFIX=${YW_WINEPREFIX}")
endif()

# Both programs' headers and manifests, and yearwise-cli.exe's version
# record, read from outside.
if(TARGET yearwise AND TARGET yearwise-cli)
  find_program(YW_HOST_PYTHON python3 REQUIRED)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(YW_PE_MACHINE x86-64)
  else()
    set(YW_PE_MACHINE x86)
  endif()
  add_test(NAME windows_program_headers
    COMMAND ${YW_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/pe_program.py ${YW_PE_MACHINE}
            $<TARGET_FILE:yearwise> $<TARGET_FILE:yearwise-cli>)
  set_tests_properties(windows_program_headers PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1 TIMEOUT 120)
endif()

# The manifests in force under Wine: each program's compiled resources
# linked into a probe that asks the loader what it made of them.
if(TARGET yw_res_win32 AND TARGET yw_cli_res_win32)
  foreach(kind window cli)
    add_executable(manifest_probe_${kind} ${CMAKE_CURRENT_LIST_DIR}/manifest_probe.cpp)
    target_compile_definitions(manifest_probe_${kind} PRIVATE _WIN32_WINNT=0x0A00 WINVER=0x0A00)
    target_link_libraries(manifest_probe_${kind} PRIVATE comctl32 user32)
    add_test(NAME manifest_in_force_${kind} COMMAND manifest_probe_${kind} ${kind})
    set_tests_properties(manifest_in_force_${kind} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT})
  endforeach()
  target_sources(manifest_probe_window PRIVATE $<TARGET_OBJECTS:yw_res_win32>)
  target_sources(manifest_probe_cli PRIVATE $<TARGET_OBJECTS:yw_cli_res_win32>)
endif()

# A program that Wine cannot start says why: its DLL is built into a
# folder of its own, where the loader does not look, and Wine's message
# must name it (Wine would otherwise end it with status 53 and no word).
add_library(yw_absent SHARED ${CMAKE_CURRENT_LIST_DIR}/absent_dll.cpp)
set_target_properties(yw_absent PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/absent)
add_executable(needs_absent_dll ${CMAKE_CURRENT_LIST_DIR}/needs_absent_dll.cpp)
target_link_libraries(needs_absent_dll PRIVATE yw_absent)
add_test(NAME wine_start_failure COMMAND needs_absent_dll)
set_tests_properties(wine_start_failure PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${YW_WINE_TIMEOUT}
  PASS_REGULAR_EXPRESSION "yw_absent\\.dll[^\n]*not found")
