#pragma once
// <windows.h> as the program's Windows files include it: without what they
// never use, and without the min and max macros, which break std::min.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
