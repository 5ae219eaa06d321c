#include "app/start/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/start/event_edge.h"
#include "app/platform/native_path.h"
#include "app/printing/print_week.h"
#include "app/start/translation.h"
#ifdef _WIN32
#include <QMessageBox>
#include <memory>

#include "app/windows/qt_ui.h"
#include "app/platform/windows_start.h"
#include "storage/file_io.h"
#endif
#include "log/log_csv.h"
#include "log/log_workbook.h"
#include "log/own_files.h"
#include "week/unseen_calculation.h"
#include "log/week_export.h"

namespace hrk::app {
namespace {

void Say(const std::string& text) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", text.c_str()); }

// A text as one line: its line breaks and runs of spaces as one space.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\r' || c == '\n';
        if (space && (line.empty() || line.back() == ' ')) continue;
        line += space ? ' ' : c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A failure in the desktop's language, translated whole as a box's text is:
// the source is the catalogues' key, the values (paths as given, the
// system's reason) go in as they are.
void Say(const char* source, std::vector<PhraseValue> values) {
    Message message;
    message.Say(source, std::move(values));
    Say(OneLine(TranslatedText(message).toStdString()));
}

// The failure to write the FILE given, named as it was given.
void SayNotWritten(const std::filesystem::path& file, const std::string& reason) {
    // The program's own reasons are in the catalogues; the system's are in
    // the desktop's language already.
    Say(QT_TRANSLATE_NOOP("Message", "%1 could not be written: %2"), {{PathText(file)}, {reason, kMessageContext}});
}

// An export's failure, named as the command line gave its FILE.
void SayExportFailed(const CsvExport& result, const std::filesystem::path& file) {
    switch (result.status) {
        case CsvExport::Status::NoLog:
            Say(QT_TRANSLATE_NOOP("Message", "there is no time log (hrklog.txt) in this folder"), {});
            return;
        case CsvExport::Status::ReadFailed:
            Say(QT_TRANSLATE_NOOP("Message", "hrklog.txt could not be read: %1"), {{result.io.reason}});
            return;
        case CsvExport::Status::WriteFailed: SayNotWritten(file, result.io.reason); return;
        case CsvExport::Status::OwnFile:
            Say(QT_TRANSLATE_NOOP("Message", "%1 is one of the program's own files; choose another name"),
                {{PathText(file)}});
            return;
        case CsvExport::Status::BadLog:
        case CsvExport::Status::Written: break;
    }
    Say(QT_TRANSLATE_NOOP("Message", "hrklog.txt, line %1: should be %2; no %3 was written"),
        {{std::to_string(result.reading.line)},
         {result.reading.problem},
         {result.form == LogForm::Csv ? QT_TRANSLATE_NOOP("Message", "CSV file") : QT_TRANSLATE_NOOP("Message", "workbook"),
          kMessageContext}});
}

int PrintPdf(const std::filesystem::path& file) {
    WeekSheet sheet;
    const SessionSheet read = ReadSessionSheet(".", sheet);
    switch (read.status) {
        case SessionSheet::Status::Missing:
            Say(QT_TRANSLATE_NOOP("Message", "there is no week to print: hrk.ses is not in this folder"), {});
            return 1;
        case SessionSheet::Status::Unreadable:
            Say(QT_TRANSLATE_NOOP("Message", "hrk.ses could not be read: %1"), {{read.reason}});
            return 1;
        case SessionSheet::Status::Corrupt:
            Say(QT_TRANSLATE_NOOP("Message", "hrk.ses is corrupt; nothing was printed and the file was left as it is"),
                {});
            return 1;
        case SessionSheet::Status::Read: break;
    }
    if (IsProgramFile(".", file)) {
        Say(QT_TRANSLATE_NOOP("Message", "%1 is one of the program's own files; choose another name"),
            {{PathText(file)}});
        return 1;
    }
    // The page shows what CALCULATE! would show now, never the results saved with the week.
    if (!CalculateUnseenWeek(".", sheet, [](const Message& warning) {
            const std::string line = TranslatedTitle(warning).toStdString() + " " + TranslatedText(warning).toStdString();
            Say(QT_TRANSLATE_NOOP("Message", "warning: %1"), {{OneLine(line)}});
        })) {
        Say(QT_TRANSLATE_NOOP("Message", "hrk.cfg is corrupt; nothing was printed and the file was left as it is"), {});
        return 1;
    }
    const IoResult written = WriteWeekPdf(sheet, file);
    if (!written) {
        SayNotWritten(file, written.reason);
        return 1;
    }
    return 0;
}

int ExportCsv(const std::filesystem::path& file) {
    const CsvExport result = ExportLogAsCsv(".", file);
    if (!result) {
        SayExportFailed(result, file);
        return 1;
    }
    return 0;
}

int ExportXlsx(const std::filesystem::path& file) {
    // Its headings and note in the user's language, as from the window.
    const CsvExport result = ExportLogAsWorkbook(".", file, WeekWords);
    if (!result) {
        SayExportFailed(result, file);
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

// The languages of the catalogues built in, by their English names: "German,
// French or Spanish".
QString SpokenLanguages() {
    QStringList names;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("hrk_*.qm")}, QDir::Files, QDir::Name)) {
        const QString code = file.mid(4, file.size() - 7);
        names << QLocale::languageToString(QLocale(code).language());
    }
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// What --help says above the options; %1 is SpokenLanguages(). Kept out of
// QStringLiteral, a macro, whose arguments may hold no #ifdef.
constexpr const char* kDescription =
    "Weekly time sheet: adds up the hours worked and the pay.\n"
    "Without an option it opens its window in the current folder. The options\n"
    "that write a FILE read the files of the current folder and write only FILE.\n"
#ifdef _WIN32
    // Qt takes the language from Windows' own setting, not from the environment.
    "The window speaks Windows' display language (Settings, Time & language) where it has\n"
    "%1, English otherwise.";
#else
    "The window speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) where it\n"
    "has %1, English otherwise; LANGUAGE=fr chooses French, LANGUAGE=C English.";
#endif

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QString::fromLatin1(kDescription).arg(SpokenLanguages()));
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

std::optional<int> RunCommandLine(const QStringList& arguments, const std::optional<Message>& missingDisplay) {
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) return Usage(parser, parser.errorText());
    if (const QStringList left = parser.positionalArguments(); !left.isEmpty()) {
        return Usage(parser, QCoreApplication::translate("Message", "unknown argument %1").arg(left.constFirst()));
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
            if (file.isEmpty()) {
                return Usage(parser, QCoreApplication::translate("Message", "--%1 needs a FILE to write").arg(name));
            }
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
                   [&](const std::string& reason) { SayNotWritten(PathFromQt(file), reason); });
            if (code != 0) return code;
        }
        return 0;
    }
    if (missingDisplay) {
        Say(TranslatedText(*missingDisplay).toStdString());
        return 1;
    }
    return std::nullopt;
}

}  // namespace hrk::app
