#include "app/platform/paper_size.h"

#include <langinfo.h>
#include <locale.h>

#include <QSizeF>
#include <QString>
#include <cstdint>

namespace hrk::app {

// The paper of the locale's LC_PAPER (LC_ALL, LC_PAPER, LANG, as the C
// library reads them), where the measurement system would say A4 for
// Canada's Letter; A4 where the locale is unknown or names no sensible size.
QPageSize PaperSize() {
    const locale_t locale = ::newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return QPageSize(QPageSize::A4);
    // glibc hands the millimetres over as the pointer's value.
    const auto millimetres = [locale](nl_item item) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(item, locale)));
    };
    const int width = millimetres(_NL_PAPER_WIDTH);
    const int height = millimetres(_NL_PAPER_HEIGHT);
    ::freelocale(locale);
    if (width < 50 || height < 50 || width > 2000 || height > 2000) return QPageSize(QPageSize::A4);
    // Whole millimetres: 216 x 279 is Letter.
    const QPageSize paper(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return paper.isValid() ? paper : QPageSize(QPageSize::A4);
}

}  // namespace hrk::app
