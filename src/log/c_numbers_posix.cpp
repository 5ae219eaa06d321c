#include "log/c_numbers.h"

#include <clocale>
#include <locale.h>

namespace hrk {

// A locale of this thread's own (uselocale), so a printf on another thread
// never sees the C locale in passing.
CNumbers::CNumbers() {
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr)) return;
    own_ = c;
    saved_ = ::uselocale(c);
}

CNumbers::~CNumbers() {
    if (own_ == nullptr) return;
    ::uselocale(static_cast<locale_t>(saved_));
    ::freelocale(static_cast<locale_t>(own_));
}

}  // namespace hrk
