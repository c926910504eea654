/*
 * Holds no list in memory: add and remove load the stored one, change it and hand it to save,
 * which writes it and returns what was written.
 */
#include "ui/settings/RecentFiles.h"

#include "ui/settings/ProgramSettings.h"

namespace relinkor::ui {

QStringList RecentFiles::load() {
    QStringList paths = programSettings().value(settingsKey::kRecentFiles).toStringList();
    // A null QString equals an empty one, so this drops empty entries too.
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kMaximum);
}

QStringList RecentFiles::add(const QString& path) {
    QStringList paths = load();
    // Removing first moves a path already listed to the front.
    paths.removeAll(path);
    paths.prepend(path);
    return save(paths.mid(0, kMaximum));
}

QStringList RecentFiles::remove(const QString& path) {
    QStringList paths = load();
    paths.removeAll(path);
    return save(paths);
}

QStringList RecentFiles::save(QStringList paths) {
    programSettings().setValue(settingsKey::kRecentFiles, paths);
    return paths;
}

} // namespace relinkor::ui
