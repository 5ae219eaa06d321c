#include "app/platform/paper_size.h"

#include "storage/windows_api.h"

#include <QPrinterInfo>

namespace hrk::app {
namespace {

// The paper of the user's regional settings (LOCALE_IPAPERSIZE, the
// printing codes of DEVMODE's dmPaperSize); A4 where it names none of the
// usual sizes.
QPageSize LocalePaper() {
    DWORD code = 0;
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                          reinterpret_cast<LPWSTR>(&code), sizeof code / sizeof(wchar_t)) == 0) {
        return QPageSize(QPageSize::A4);
    }
    switch (code) {
        case DMPAPER_LETTER: return QPageSize(QPageSize::Letter);
        case DMPAPER_LEGAL: return QPageSize(QPageSize::Legal);
        case DMPAPER_A3: return QPageSize(QPageSize::A3);
        case DMPAPER_A5: return QPageSize(QPageSize::A5);
        default: return QPageSize(QPageSize::A4);
    }
}

}  // namespace

// The default printer's paper where there is one, as Windows programs
// print; else the regional settings'.
QPageSize PaperSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QPageSize paper = printer.defaultPageSize();
        if (paper.isValid()) return paper;
    }
    return LocalePaper();
}

}  // namespace hrk::app
