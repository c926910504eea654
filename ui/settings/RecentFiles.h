#pragma once
// The files opened last, newest first, as File, Open Recent lists them. A
// file that is not there stays listed until the user removes it: a ZIP disk
// may simply not be inserted.

#include <QString>
#include <QStringList>

namespace relinkor::ui {

class RecentFiles {
public:
    /// How many files the list keeps.
    static constexpr int kMaximum = 8;

    /// The list as the settings hold it.
    static QStringList load();
    /// Puts `path` (a full path) first, once, and keeps the newest kMaximum.
    static QStringList add(const QString& path);
    /// Takes `path` off the list.
    static QStringList remove(const QString& path);

private:
    static QStringList save(QStringList paths);
};

} // namespace relinkor::ui
