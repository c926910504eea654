#pragma once
// Paths between Qt's text and the standard library.

#include <QString>
#include <filesystem>

namespace relinkor::ui {

inline std::filesystem::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdU16String());
#endif
}

} // namespace relinkor::ui
