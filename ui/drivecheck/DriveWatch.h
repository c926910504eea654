#pragma once
// Tells the Drive Check when what it looked at may have changed: an entry of
// a drive folder made, renamed or removed, a folder itself removed, or a disk
// mounted or unmounted anywhere (a folder watch does not see a disk mounted
// on the folder, so the mount table is watched too). Through the file
// layer's change watch, whose descriptor a socket notifier waits on. It
// says which folders changed, so that the check lists only those again.

#include "core/drives/DriveFolders.h"

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QSocketNotifier;

namespace relinkor::files {
class ChangeWatch;
struct WatchEvent;
} // namespace relinkor::files

namespace relinkor::ui {

/// What changed since the last asking.
struct DriveChanges {
    /// Anything may have changed: a disk mounted or unmounted, a watched
    /// folder removed or renamed, changes the system dropped. The folders
    /// must be watched anew.
    bool everything = false;
    std::set<std::filesystem::path> folders; // the watched folders that changed
};

class DriveWatch : public QObject {
    Q_OBJECT
public:
    explicit DriveWatch(QObject* parent = nullptr);
    ~DriveWatch() override;

    /// Watches these folders (those that exist) and the mount table, and
    /// nothing else; a watch that cannot be made is passed over. What the
    /// watch before saw is kept for takeChanges().
    void watch(const DriveFolders& folders);

    /// True while a change of `folder` is told: it is watched.
    bool watches(const std::filesystem::path& folder) const;

    /// The changes seen since the last call, those waiting now included.
    DriveChanges takeChanges();

signals:
    /// Something changed; a burst of changes is told once, a moment after.
    void changed();

private:
    void drain();
    /// Takes the waiting changes of the watch in use into `seen_`.
    void collect();
    void collect(const std::vector<files::WatchEvent>& events);

    std::unique_ptr<files::ChangeWatch> watch_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer settle_;
    int mountTable_ = 0;
    std::map<int, std::vector<std::filesystem::path>> folderOf_; // by watch id
    std::set<std::filesystem::path> watched_;
    DriveChanges seen_;
};

} // namespace relinkor::ui
