#pragma once
// A test that cannot run because the system lacks a behaviour, rather than
// a tool. Under Wine the gap is Wine's own, which no set-up can fill: the
// test is skipped, under CI as well, with a reason that names Wine. On any
// other system the same gap is HRK_REQUIRE's: a failure under CI=true, where
// the system is expected to have it, a skip elsewhere.

#ifdef _WIN32
#include "storage/windows_api.h"
#endif

#include "prerequisite.h"

namespace hrk::test {

// Wine answers to a function of its own in ntdll, which Windows has not.
inline bool UnderWine() {
#ifdef _WIN32
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace hrk::test

// Ends the test when reason (what the system lacks) is not empty.
#define HRK_REQUIRE_UNLESS_WINE_LACKS(reason)                                   \
    do {                                                                        \
        const std::string hrk_lack_ = (reason);                                 \
        if (!hrk_lack_.empty() && ::hrk::test::UnderWine()) {                   \
            GTEST_SKIP() << "Wine lacks what this test needs: " << hrk_lack_;   \
        }                                                                       \
        HRK_REQUIRE(hrk_lack_);                                                 \
    } while (false)
