# The toolchain's hardening, as Debian builds its own packages
# (dpkg-buildflags with hardening=+all): a stack protector, read-only
# relocations bound at load time, a position-independent program, and the
# C library's checked string and memory functions. _FORTIFY_SOURCE works
# only where the compiler optimises, so the optimised builds get it, with
# Debian's -O2.

#
# A Windows program gets the same stack protector and checked functions
# (MinGW-w64 takes both from libssp, whose DLL the Windows folder ships
# beside the program), and the PE forms of the rest: a
# relocatable image at a random address (high entropy on 64 bits) and no
# code run from data pages.

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(WIN32)
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
else()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
