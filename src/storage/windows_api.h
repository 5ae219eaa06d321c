#pragma once
// <windows.h> as this program's Windows files include it: without the parts
// they never use, and without the min and max macros that would break
// std::min and std::numeric_limits<...>::max().

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
