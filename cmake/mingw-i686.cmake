# Cross build of the 32-bit Windows programs with Debian's MinGW-w64 i686
# compiler; the programs (tests included) run under Wine through
# scripts/wine-run, in a Wine prefix inside the build directory.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(YW_MINGW i686-w64-mingw32)
# A 32-bit program that may use 4 GB of address space.
set(YW_MINGW_LINK ",--large-address-aware")
set(YW_WINEARCH win32 CACHE STRING "Wine architecture of the prefix")

# A 64-bit time_t, as on Linux and in every current Windows compiler:
# MinGW's 32-bit default would make the clock invalid after January 2038.
set(CMAKE_C_FLAGS_INIT "-D__MINGW_USE_VC2005_COMPAT")
set(CMAKE_CXX_FLAGS_INIT "-D__MINGW_USE_VC2005_COMPAT")

include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
