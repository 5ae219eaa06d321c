#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/event_edge.h"
#include "app/native_path.h"
#include "app/print_week.h"
#ifdef _WIN32
#include <QMessageBox>
#include <memory>

#include "app/qt_ui.h"
#include "app/windows_start.h"
#include "storage/file_io.h"
#endif
#include "week/log_csv.h"
#include "week/log_workbook.h"
#include "week/unseen_calculation.h"
#include "week/week_export.h"

namespace hrk::app {
namespace {

void Say(const std::string& text) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", text.c_str()); }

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
        Say(PathText(file.filename()) + " is one of the program's own files; choose another name");
        return 1;
    }
    // The page shows what CALCULATE! would show now, never the results saved with the week.
    if (!CalculateUnseenWeek(".", sheet, [](const Message& warning) { Say("warning: " + WarningLine(warning)); })) {
        Say("hrk.cfg is corrupt; nothing was printed and the file was left as it is");
        return 1;
    }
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

// The work the program does without a window, one entry an option
// --NAME FILE: it writes FILE from the files of the working folder and
// gives the exit code (0 done, 1 failed, after saying why on stderr).
struct HeadlessCommand {
    const char* name;
    const char* description;
    int (*run)(const std::filesystem::path& file);
};

constexpr HeadlessCommand kHeadlessCommands[] = {
    {"print-pdf", "Write the week in hrk.ses, calculated, as a PDF.", PrintPdf},
    {"export-csv", "Write the time log hrklog.txt as CSV.", ExportCsv},
    {"export-xlsx", "Write the time log hrklog.txt as an .xlsx workbook.", ExportXlsx},
};

constexpr const char* kVersionText = "chronoweekhourreckoner " HRK_VERSION "\n";

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Weekly time sheet: adds up the hours worked and the pay.\n"
                       "Without an option it opens its window in the current folder. The options\n"
                       "that write a FILE read the files of the current folder and write only FILE.\n"
#ifdef _WIN32
                       // Qt takes the language from Windows' own setting, not from the environment.
                       "The window speaks Windows' display language (Settings, Time & language) where it has\n"
                       "German, French or Spanish, English otherwise."));
#else
                       "The window speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) where it\n"
                       "has German, French or Spanish, English otherwise; LANGUAGE=fr chooses French, LANGUAGE=C English."));
#endif
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Show the version and end.")));
    for (const HeadlessCommand& command : kHeadlessCommands) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(command.name), QString::fromLatin1(command.description),
                                            QStringLiteral("FILE")));
    }
#ifdef _WIN32
    parser.addOption(QCommandLineOption(
        QStringLiteral("data-folder"),
        QStringLiteral("Work in %APPDATA%\\Chronoweekhourreckoner, made with the read-me on first use, as the "
                       "Start menu does.")));
#endif
}

#ifdef _WIN32
// The Start menu's start: the folder of the user's own, as the Linux
// launcher does with ~/.local/share/chronoweekhourreckoner, before anything
// reads the working folder. A folder that cannot be made is told in a box,
// as nobody sees the console.
std::optional<int> EnterUsersDataFolder() {
    std::string why;
    const std::filesystem::path roaming = RoamingAppData(why);
    std::optional<std::string> failed;
    if (roaming.empty()) {
        failed = why;
    } else {
        const std::filesystem::path readMe = PathFromQt(QCoreApplication::applicationDirPath()) / "hrk.txt";
        failed = EnterDataFolder(roaming / "Chronoweekhourreckoner", readMe);
    }
    if (!failed) return std::nullopt;
    Say(*failed);
    Message message({}, "Chronoweekhourreckoner", Icon::Exclamation, Buttons::Ok, Button::Ok);
    message.Say(QT_TRANSLATE_NOOP("Message", "The folder for your data could not be made, so the program cannot "
                                             "start.\r\n%1"),
                {{*failed}});
    const std::unique_ptr<QMessageBox> box = NewMessageBox(message);
    box->exec();
    return 1;
}
#endif

// The parser's help, under the program's name rather than the path it was
// started by.
std::string HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: chronoweekhourreckoner [options]"));
    return text.toStdString();
}

int Usage(const QCommandLineParser& parser, const QString& problem) {
    Say(problem.toStdString());
    std::fputs(HelpText(parser).c_str(), stderr);
    return 2;
}

const HeadlessCommand* FindCommand(const QString& name) {
    for (const HeadlessCommand& command : kHeadlessCommands) {
        if (name == QLatin1String(command.name)) return &command;
    }
    return nullptr;
}

}  // namespace

bool NamesOwnOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version") return true;
        for (const HeadlessCommand& command : kHeadlessCommands) {
            const std::string option = std::string("--") + command.name;
            if (arg == option || arg.rfind(option + "=", 0) == 0) return true;
        }
    }
    return false;
}

bool AsksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "-h" && arg != "--help" && arg != "-v" && arg != "--version") return false;
    }
    return argc > 1;
}

std::optional<int> RunCommandLine(const QStringList& arguments, const std::optional<std::string>& missingDisplay) {
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) return Usage(parser, parser.errorText());
    if (const QStringList left = parser.positionalArguments(); !left.isEmpty()) {
        return Usage(parser, QStringLiteral("unknown argument ") + left.constFirst());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(HelpText(parser).c_str(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs(kVersionText, stdout);
        return 0;
    }
#ifdef _WIN32
    if (parser.isSet(QStringLiteral("data-folder"))) {
        if (const std::optional<int> failed = EnterUsersDataFolder()) return failed;
    }
#endif
    // Each option given, in the order given, each time with its own FILE; the
    // first that fails ends the run.
    QStringList given;
    for (const QString& name : parser.optionNames()) {
        if (FindCommand(name)) given.append(name);
    }
    for (const QString& name : given) {
        for (const QString& file : parser.values(name)) {
            if (file.isEmpty()) return Usage(parser, QStringLiteral("--%1 needs a FILE to write").arg(name));
        }
    }
    if (!given.isEmpty()) {
        // Each name comes up once per time it was given; its values in turn.
        QHash<QString, int> used;
        for (const QString& name : given) {
            const QString file = parser.values(name).at(used[name]++);
            int code = 1;
            // Nothing was written of a command that stopped on a failure.
            AtEdge([&] { code = FindCommand(name)->run(PathFromQt(file)); },
                   [&](const std::string& reason) { Say(file.toStdString() + " could not be written: " + reason); });
            if (code != 0) return code;
        }
        return 0;
    }
    if (missingDisplay) {
        Say(*missingDisplay);
        return 1;
    }
    return std::nullopt;
}

}  // namespace hrk::app
