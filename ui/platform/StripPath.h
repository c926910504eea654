#pragma once
// The file-name part of a path, as the windows show a file's name.

#include <QChar>
#include <QString>

namespace relinkor::ui {

/// The characters after the last `separator` in `path`, which may be none;
/// `path` unchanged when it holds no `separator`. Only that one character
/// separates: on Windows neither "/" nor a drive colon does.
QString stripPathAt(const QString& path, QChar separator);

/// stripPathAt by this system's rule: on Windows the native form of `path`
/// cut after its last "\", elsewhere `path` cut after its last "/".
QString stripPath(const QString& path);

} // namespace relinkor::ui
