#pragma once
// Paths between Qt's strings and std::filesystem in the system's own form:
// UTF-8 bytes on Linux, UTF-16 on Windows. On Windows a std::string path
// goes through the ANSI code page, which loses (or throws on) every name
// outside it, so none is made or read that way. A path as the UTF-8 text of
// a message is storage's PathText.

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace hrk::app {

inline std::filesystem::path PathFromQt(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

inline QString QtFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QString::fromStdString(path.string());
#endif
}

}  // namespace hrk::app
