/*
 * Cuts a path down to its last part for display, by the separator of the system.
 */
#include "ui/platform/StripPath.h"

#include "ui/platform/PathConversion.h"

#include <QDir>

namespace relinkor::ui {

QString stripPathAt(const QString& path, QChar separator) {
    const qsizetype last = path.lastIndexOf(separator);
    if (last < 0) {
        return path;
    }
    // For "a/b/" the last separator is at 3, so mid(4) is empty.
    return path.mid(last + 1);
}

QString stripPath(const QString& path) {
#ifdef Q_OS_WIN
    return stripPathAt(QDir::toNativeSeparators(path), QLatin1Char('\\'));
#else
    return shownText(stripPathAt(path, QLatin1Char('/')));
#endif
}

} // namespace relinkor::ui
