#pragma once
// Tells the Drive Check when what it looked at may have changed: an entry of
// a drive folder made, renamed or removed, a folder itself removed, or a disk
// mounted or unmounted anywhere (a folder watch does not see a disk mounted
// on the folder, so the mount table is watched too). Through the file
// layer's change watch, whose descriptor a socket notifier waits on.

#include "core/drives/DriveFolders.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace relinkor::files {
class ChangeWatch;
}

namespace relinkor::ui {

class DriveWatch : public QObject {
    Q_OBJECT
public:
    explicit DriveWatch(QObject* parent = nullptr);
    ~DriveWatch() override;

    /// Watches these folders (those that exist) and the mount table, and
    /// nothing else; a watch that cannot be made is passed over.
    void watch(const DriveFolders& folders);

signals:
    /// Something changed; a burst of changes is told once, a moment after.
    void changed();

private:
    void drain();

    std::unique_ptr<files::ChangeWatch> watch_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer settle_;
};

} // namespace relinkor::ui
