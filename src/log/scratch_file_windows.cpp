// The library's narrow file calls take names in the system's code page (the
// C library of MinGW opens with the "A" functions), so the file is made
// with the wide ones and handed on under a name that code page can hold: its
// own, or else its short form. The library is given the same folder for its
// own temporary files, which it would otherwise seek in the environment.

#include "storage/windows_api.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "storage/file_io.h"
#include "log/scratch_file.h"

namespace hrk {
namespace {

// The name in the system's code page, if each of its characters is there.
std::optional<std::string> InCodePage(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    BOOL lossy = FALSE;
    const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, &lossy);
    if (size <= 0 || lossy) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                          nullptr, &lossy);
    return text;
}

std::optional<std::string> LibraryForm(const std::filesystem::path& path) {
    if (std::optional<std::string> name = InCodePage(path.native())) return name;
    std::vector<wchar_t> shortName(MAX_PATH);
    DWORD length = ::GetShortPathNameW(path.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
    if (length >= shortName.size()) {
        shortName.resize(length + 1);
        length = ::GetShortPathNameW(path.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
    }
    if (length == 0 || length >= shortName.size()) return std::nullopt;
    return InCodePage(std::wstring(shortName.data(), length));
}

}  // namespace

ScratchFile::ScratchFile(const char* stem, const char* suffix) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        reason_ = "No such file or directory";
        return;
    }
    static std::atomic<unsigned> count{0};
    const unsigned long long tick = ::GetTickCount64();
    for (int tries = 0; tries < 100; ++tries) {
        const std::string name = std::string(stem) + std::to_string(::GetCurrentProcessId()) + "-" +
                                 std::to_string(tick) + "-" + std::to_string(count.fetch_add(1)) + suffix;
        const std::filesystem::path candidate = folder / PathFromText(name);
        const HANDLE file = ::CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD why = ::GetLastError();
            if (why == ERROR_FILE_EXISTS || why == ERROR_ALREADY_EXISTS) continue;
            reason_ = why == ERROR_ACCESS_DENIED ? "Permission denied" : "Input/output error";
            return;
        }
        ::CloseHandle(file);
        path_ = candidate;
        break;
    }
    if (path_.empty()) {
        reason_ = "File exists";
        return;
    }
    std::optional<std::string> name = LibraryForm(path_);
    if (!name) {
        ::DeleteFileW(path_.c_str());
        path_.clear();
        reason_ = "the temporary folder's name cannot be handed to the workbook library";
        return;
    }
    libraryName_ = std::move(*name);
    // Without the separator GetTempPathW ends with: the C library's stat,
    // which the library asks whether the folder is one, says no to "C:\dir\".
    const std::filesystem::path bare =
        !folder.has_filename() && folder != folder.root_path() ? folder.parent_path() : folder;
    libraryFolder_ = LibraryForm(bare).value_or(std::string());
}

ScratchFile::~ScratchFile() {
    if (!path_.empty()) ::DeleteFileW(path_.c_str());
}

// The user's temporary folder is the user's own on Windows, and the files
// are marked temporary; their names are left alone.
void ScratchFile::RemoveStaleFiles() {}

}  // namespace hrk
