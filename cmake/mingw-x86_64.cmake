# Cross build of the 64-bit Windows programs with Debian's MinGW-w64 x86_64
# compiler; the programs (tests included) run under 64-bit Wine through
# scripts/wine-run, in a Wine prefix of their own inside the build directory.
# (time_t is 64 bits wide here by default.)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(YW_MINGW x86_64-w64-mingw32)
# A random address from the whole 64-bit address space; the 64-bit linker
# marks every program large-address-aware itself, and has no option for it.
set(YW_MINGW_LINK ",--high-entropy-va")
set(YW_WINEARCH win64 CACHE STRING "Wine architecture of the prefix")

include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
