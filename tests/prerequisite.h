#pragma once
// A test that cannot run here (a tool missing, no right to mount a file
// system) says why. Under CI (CI=true), where the set-up has installed
// everything and every test must run, it fails with that reason; elsewhere
// it is skipped with it.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace hrk::test {

inline bool InCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// Empty when the program is on PATH, else why the test cannot run.
inline std::string MissingTool(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    for (;;) {
#ifdef _WIN32
        // Folders are parted by semicolons, and a program is an .exe.
        const std::size_t colon = rest.find(';');
        const std::string folder(rest.substr(0, colon));
        std::error_code error;
        if (std::filesystem::is_regular_file(
                std::filesystem::path(folder.empty() ? std::string(".") : folder) / (tool + ".exe"), error)) {
            return {};
        }
#else
        const std::size_t colon = rest.find(':');
        const std::string folder(rest.substr(0, colon));
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + tool;
        if (::access(candidate.c_str(), X_OK) == 0) return {};
#endif
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return tool + " is not installed (scripts/setup test installs it)";
}

}  // namespace hrk::test

// Ends the test when reason is not empty: a failure under CI, a skip elsewhere.
#define HRK_REQUIRE(reason)                                 \
    do {                                                    \
        const std::string hrk_reason_ = (reason);           \
        if (!hrk_reason_.empty()) {                         \
            if (::hrk::test::InCi()) FAIL() << hrk_reason_; \
            GTEST_SKIP() << hrk_reason_;                    \
        }                                                   \
    } while (false)
