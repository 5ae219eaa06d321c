/*
 * Ties a directory's life to an object: the constructor creates it or aborts the process, so a
 * test that runs has one, and the destructor deletes it with its contents.
 */
#pragma once
// A fresh working directory for a test or a benchmark, removed afterwards,
// and whole-file helpers for fixtures.

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace hrk::test {

class TempFolder {
public:
#ifdef _WIN32
    // Windows has no mkdtemp: a name of this process's own, made anew until
    // one is free.
    TempFolder() {
        // Shared by all folders of the process, so two alive at once get different names.
        static std::atomic<unsigned> count{0};
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int tries = 0;; ++tries) {
            path_ = base / ("hrk-test-" + std::to_string(::_getpid()) + "-" + std::to_string(count.fetch_add(1)));
            std::error_code error;
            // False for a name already taken, so a leftover folder is never adopted.
            if (std::filesystem::create_directory(path_, error)) return;
            if (tries == 1000) std::abort();
        }
    }
#else
    TempFolder() {
        // mkdtemp writes the final name over the X's, so it needs a string of its own to change.
        std::string pattern = (std::filesystem::temp_directory_path() / "hrk-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
#endif
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened reads as empty.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace hrk::test
