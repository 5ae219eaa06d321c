#pragma once
// The C library's number forms for a library that writes numbers with
// printf: libxlsxwriter writes every value, width and margin with "%.16G"
// and the like, which follow LC_NUMERIC, and Qt sets the process's locale
// from the environment (on Linux). While a CNumbers lives, printf on this
// thread writes a point, whatever the user's locale; the other threads and
// the process's locale are left as they were. Each system's own in
// c_numbers_posix.cpp and c_numbers_windows.cpp.

namespace hrk {

class CNumbers {
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    void* saved_ = nullptr;  // the system's record of what was in force
    void* own_ = nullptr;
    int mode_ = 0;
};

}  // namespace hrk
