#pragma once
// Symbolic links for the tests that plant them. Windows makes them only
// for a user with the right (developer mode, or an administrator), and Wine
// (8.0) not at all: there such a test is skipped with the reason, since no
// set-up can install the missing call; on Windows itself a user without the
// right fails the test under CI (tests/wine_gap.h).

#include <filesystem>
#include <string>

#include "wine_gap.h"

namespace hrk::test {

// Makes link name target (as given: relative to the link's folder, or
// absolute); returns why it could not, or nothing.
inline std::string MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link,
                               bool folder = false) {
#ifdef _WIN32
    DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (folder) flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    std::filesystem::path windowsTarget = target;
    windowsTarget.make_preferred();
    const bool made = ::CreateSymbolicLinkW(link.c_str(), windowsTarget.c_str(), flags) &&
                      ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES &&
                      (::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    return made ? std::string() : "this system makes no symbolic links (Windows without the right to, or Wine)";
#else
    if (folder) {
        std::filesystem::create_directory_symlink(target, link);
    } else {
        std::filesystem::create_symlink(target, link);
    }
    return {};
#endif
}

// Whether the name is a link itself (the standard library of MinGW cannot
// tell).
inline bool IsSymlink(const std::filesystem::path& path) {
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
#else
    return std::filesystem::is_symlink(path);
#endif
}

}  // namespace hrk::test

// Makes the link, or ends the test where the system makes none.
#define HRK_SYMLINK(target, link) HRK_REQUIRE_UNLESS_WINE_LACKS(::hrk::test::MakeSymlink((target), (link)))
