/*
 * Sets up the process's surroundings through Win32 calls: its standard streams, its per-user
 * folder and its working folder. Folder failures come back as readable text, while a console that
 * cannot be attached is passed over silently. The stream and working folder changes hold for the
 * whole process.
 */
#include "app/platform/windows_start.h"

#include "storage/windows_api.h"
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdio>
#include <string_view>
#include <system_error>

#include "app/platform/native_path.h"
#include "storage/file_io.h"

namespace hrk::app {
namespace {

// Whether a standard handle leads somewhere: a console, a file or a pipe.
bool Connected(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    // GetFileType also answers FILE_TYPE_UNKNOWN when it fails, so a stale handle counts as
    // unconnected.
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

std::string SystemText(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

}  // namespace

void UseParentConsole() {
    // Both are tested before attaching, so that only streams that led nowhere at the start are
    // reopened.
    const bool out = Connected(STD_OUTPUT_HANDLE);
    const bool err = Connected(STD_ERROR_HANDLE);
    if (out && err) return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    if (!err && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
}

bool WantsConsole(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The match is exact and argv[0] is skipped: no arguments gives false, as does
        // "--data-folder" alone, but a further word after it gives true.
        if (std::string_view(argv[i]) != "--data-folder") return true;
    }
    return false;
}

std::filesystem::path RoamingAppData(std::string& why) {
    // The shell allocates this string, so it is freed on both paths below; freeing null does
    // nothing.
    wchar_t* roaming = nullptr;
    const HRESULT got = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming);
    std::filesystem::path folder;
    if (SUCCEEDED(got) && roaming) {
        folder = roaming;
    } else {
        why = "the application data folder is not known: " + SystemText(static_cast<DWORD>(got));
    }
    ::CoTaskMemFree(roaming);
    return folder;
}

std::optional<std::string> EnterDataFolder(const std::filesystem::path& folder, const std::filesystem::path& readMe) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        return PathText(folder) + " could not be made: " +
               (error ? error.message() : std::string("a file of that name is in the way"));
    }
    // The program runs without the read-me; it just reports it missing.
    const std::filesystem::path copy = folder / "hrk.txt";
    // A missing file leaves error clear, so a set error means the check itself failed and nothing
    // is copied.
    if (!std::filesystem::exists(copy, error) && !error && std::filesystem::is_regular_file(readMe, error)) {
        // Fails, rather than replaces, should the user's own appear meanwhile.
        ::CopyFileW(readMe.c_str(), copy.c_str(), TRUE);
    }
    // Comes last because relative paths in folder and readMe are resolved against the old working
    // folder until this call.
    if (!::SetCurrentDirectoryW(folder.c_str())) {
        return PathText(folder) + " could not be opened: " + SystemText(::GetLastError());
    }
    return std::nullopt;
}

}  // namespace hrk::app
