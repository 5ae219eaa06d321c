#include "log/c_numbers.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace hrk {

// The C runtime has no uselocale: the thread is given a locale of its own
// (_configthreadlocale) and its LC_NUMERIC set to "C", then both put back.
CNumbers::CNumbers() {
    mode_ = ::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* const old = std::setlocale(LC_NUMERIC, nullptr);
    if (old == nullptr) return;
    char* copy = static_cast<char*>(std::malloc(std::strlen(old) + 1));
    if (copy == nullptr) return;
    std::strcpy(copy, old);
    saved_ = copy;
    std::setlocale(LC_NUMERIC, "C");
}

CNumbers::~CNumbers() {
    if (saved_ != nullptr) {
        std::setlocale(LC_NUMERIC, static_cast<const char*>(saved_));
        std::free(saved_);
    }
    if (mode_ != -1) ::_configthreadlocale(mode_);
}

}  // namespace hrk
