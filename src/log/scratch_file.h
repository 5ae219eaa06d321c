#pragma once
// A private scratch file in the temporary folder for a library that writes
// only to a file name (the workbook's), removed when it goes. On Linux it is
// made in the program's own folder there (chronoweekhourreckoner-<uid>, 0700)
// and named by its process, so that what a killed export left is removed by
// the next export or start. Each system's own in scratch_file_posix.cpp and
// scratch_file_windows.cpp.

#include <filesystem>
#include <string>

namespace hrk {

class ScratchFile {
public:
    // Makes a new file "<stem>XXXXXX<suffix>" of the user's alone; on
    // failure Path() is empty and Reason() says why.
    ScratchFile(const char* stem, const char* suffix);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    explicit operator bool() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    // The file's name as the library's own file calls take it.
    const std::string& LibraryName() const { return libraryName_; }
    // Where the library is to keep its own temporary files; empty for where
    // it keeps them by itself.
    const std::string& LibraryFolder() const { return libraryFolder_; }

    // Removes the workbook's scratch files whose export was killed (their
    // process no longer runs); the start calls it.
    static void RemoveStaleFiles();

private:
    std::filesystem::path path_;
    std::string reason_;
    std::string libraryName_;
    std::string libraryFolder_;
    int fd_ = -1;
};

}  // namespace hrk
