#include "app/command_line.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/event_edge.h"
#include "app/print_week.h"
#include "week/log_csv.h"
#include "week/log_workbook.h"
#include "week/unseen_calculation.h"
#include "week/week_export.h"

namespace hrk::app {
namespace {

constexpr const char* kUsage =
    "usage: chronoweekhourreckoner                   open the window\n"
    "       chronoweekhourreckoner --print-pdf FILE    write the week in hrk.ses, calculated, as a PDF\n"
    "       chronoweekhourreckoner --export-csv FILE   write the time log hrklog.txt as CSV\n"
    "       chronoweekhourreckoner --export-xlsx FILE  write the time log hrklog.txt as an .xlsx workbook\n"
    "The options read the files of the current folder and write only FILE.\n"
    "The window speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) where it\n"
    "has German, French or Spanish, English otherwise; LANGUAGE=fr chooses French, LANGUAGE=C English.\n";

void Say(const std::string& text) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", text.c_str()); }

int Usage(const std::string& problem) {
    Say(problem);
    std::fputs(kUsage, stderr);
    return 2;
}

int PrintPdf(const std::filesystem::path& file) {
    WeekSheet sheet;
    const SessionSheet read = ReadSessionSheet(".", sheet);
    switch (read.status) {
        case SessionSheet::Status::Missing: Say("there is no week to print: hrk.ses is not in this folder"); return 1;
        case SessionSheet::Status::Unreadable: Say("hrk.ses could not be read: " + read.reason); return 1;
        case SessionSheet::Status::Corrupt:
            Say("hrk.ses is corrupt; nothing was printed and the file was left as it is");
            return 1;
        case SessionSheet::Status::Read: break;
    }
    if (IsProgramFile(".", file)) {
        Say(file.filename().string() + " is one of the program's own files; choose another name");
        return 1;
    }
    // The page shows what CALCULATE! would show now, never the results saved with the week.
    if (!CalculateUnseenWeek(".", sheet, [](const Message& warning) { Say("warning: " + WarningLine(warning)); })) {
        Say("hrk.cfg is corrupt; nothing was printed and the file was left as it is");
        return 1;
    }
    // No window is ever shown, so no display is needed either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "chronoweekhourreckoner";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const IoResult written = WriteWeekPdf(sheet, file);
    if (!written) {
        Say(written.file + " could not be written: " + written.reason);
        return 1;
    }
    return 0;
}

int ExportCsv(const std::filesystem::path& file) {
    const CsvExport result = ExportLogAsCsv(".", file);
    if (!result) {
        Say(CsvExportLine(result));
        return 1;
    }
    return 0;
}

int ExportXlsx(const std::filesystem::path& file) {
    const CsvExport result = ExportLogAsWorkbook(".", file);
    if (!result) {
        Say(CsvExportLine(result));
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    // Without an option of the program's own, the arguments are the
    // toolkit's (-style, -display and the like), which QApplication takes.
    bool ownOption = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        ownOption = ownOption || arg.rfind("--", 0) == 0 || arg == "-h";
    }
    if (!ownOption) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::string option(arg);
        std::string file;
        bool hasFile = false;
        if (const std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            file = option.substr(equals + 1);
            option.resize(equals);
            hasFile = true;
        }
        if (option != "--print-pdf" && option != "--export-csv" && option != "--export-xlsx") {
            return Usage("unknown option " + std::string(arg));
        }
        if (!hasFile) {
            if (i + 1 >= argc) return Usage(option + " needs a FILE to write");
            file = argv[++i];
            hasFile = true;
        }
        if (file.empty()) return Usage(option + " needs a FILE to write");
        commands.emplace_back(option, file);
    }
    for (const auto& [option, file] : commands) {
        int code = 1;
        // Nothing was written of a command that stopped on a failure.
        AtEdge(
            [&] {
                code = option == "--print-pdf"     ? PrintPdf(file)
                       : option == "--export-xlsx" ? ExportXlsx(file)
                                                   : ExportCsv(file);
            },
            [&](const std::string& reason) { Say(file + " could not be written: " + reason); });
        if (code != 0) return code;
    }
    return 0;
}

int RefuseLeftOverArguments(int argc, char** argv) {
    if (argc <= 1) return 0;
    return Usage("unknown argument " + std::string(argv[1]));
}

}  // namespace hrk::app
