/*
 * Writes and reads the one-line request with which a second copy hands its activation tokens to
 * the first, and derives the names and texts that go with the folder's guard. ShowRequest and
 * ReadShowRequest share the field names above them and the token check in IsValid, so a change to
 * the format has to be made in both.
 */
#include "app/platform/single_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QList>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/platform/single_copy_protocol.h"
#include "log/own_files.h"

namespace hrk::app {
namespace single_copy {
namespace {

constexpr char kShow[] = "show";
constexpr char kActivationField[] = "activation=";
constexpr char kStartupField[] = "startup=";

}  // namespace

QByteArray ShowRequest(const ActivationTokens& tokens) {
    QByteArray request = kShow;
    // An invalid token is left out and the request still goes: a startup token x1 alone gives
    // "show startup=x1" and a newline.
    if (ActivationTokens::IsValid(tokens.activation)) request += QByteArray(" ") + kActivationField + tokens.activation;
    if (ActivationTokens::IsValid(tokens.startup)) request += QByteArray(" ") + kStartupField + tokens.startup;
    return request + '\n';
}

// Takes the line without its newline. The fields may come in either order, but an unknown word, a
// repeated field or an invalid token refuses the whole line; "show" alone gives empty tokens.
std::optional<ActivationTokens> ReadShowRequest(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    if (words.constFirst() != kShow) return std::nullopt;
    ActivationTokens tokens;
    bool haveActivation = false;
    bool haveStartup = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QByteArray& word = words[i];
        QByteArray* into = nullptr;
        qsizetype skip = 0;
        if (word.startsWith(kActivationField) && !haveActivation) {
            into = &tokens.activation;
            skip = static_cast<qsizetype>(std::strlen(kActivationField));
            haveActivation = true;
        } else if (word.startsWith(kStartupField) && !haveStartup) {
            into = &tokens.startup;
            skip = static_cast<qsizetype>(std::strlen(kStartupField));
            haveStartup = true;
        } else {
            return std::nullopt;
        }
        *into = word.mid(skip);
        if (!ActivationTokens::IsValid(*into)) return std::nullopt;
    }
    return tokens;
}

void Warn(const QString& text) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", qPrintable(text)); }

}  // namespace single_copy

ActivationTokens ActivationTokens::FromEnvironment() {
    return {qgetenv("XDG_ACTIVATION_TOKEN"), qgetenv("DESKTOP_STARTUP_ID")};
}

bool ActivationTokens::IsValid(const QByteArray& token) {
    // An unset variable arrives as an empty token and so adds no field.
    if (token.isEmpty() || token.size() > kMaxLength) return false;
    // Space and newline stay out because they separate the request's words and end its line.
    for (const char c : token) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("-_.:/+=@~").find(c) != std::string_view::npos;
        if (!allowed) return false;
    }
    return true;
}

// Hashing the canonical path lets copies started through different spellings of one folder meet at
// the same name. The 32 hex digits carry 4 bits each. GuardPath cuts the name after its first
// dash, so the prefix may hold no other.
QString SingleCopy::BaseName(const QString& folder) {
    const QString canonical = single_copy::CanonicalFolder(folder);
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256);
    // 128 bits keep folders apart and the socket's path short enough.
    return QStringLiteral("chronoweekhourreckoner-") + QString::fromLatin1(hash.toHex().left(32));
}

QString SingleCopy::FolderLockPath(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(kFolderLockFileName));
}

// QT_TRANSLATE_NOOP only marks the text for the catalogue: what returns is the English source,
// here and below, with any %1 and %2 still to be filled.
QString SingleCopy::AlreadyRunningText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("Message", "Chronoweekhourreckoner is already running in this folder."));
}

QString SingleCopy::OtherUsersCopyText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("Message",
                                            "Chronoweekhourreckoner is already running in this folder,\r\n"
                                            "as the copy of the user %1."));
}

QString SingleCopy::ForeignLockText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("Message",
                                            "This folder's lock file \"%1\" is the user %2's, and this\r\n"
                                            "user cannot take it: the program does not start here\r\n"
                                            "while it is there."));
}

}  // namespace hrk::app
