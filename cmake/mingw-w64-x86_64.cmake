# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HRK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HRK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HRK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HRK_MINGW_TRIPLET}-windres)

# Libraries and headers come from the cross tree and the prefixes the build
# script fills (Qt, zlib, libxlsxwriter, GoogleTest); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${HRK_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH} $ENV{HRK_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
