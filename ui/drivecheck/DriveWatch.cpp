#include "ui/drivecheck/DriveWatch.h"

#include "core/files/FileSystem.h"

#include <QSocketNotifier>

namespace relinkor::ui {

namespace {
/// How long a burst of changes (a disk's files arriving) is waited out.
constexpr int kSettleMilliseconds = 150;
} // namespace

DriveWatch::DriveWatch(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &DriveWatch::changed);
}

DriveWatch::~DriveWatch() = default;

void DriveWatch::watch(const DriveFolders& folders) {
    // The new watch is made before the old one is read for the last time,
    // so that no change falls between the two.
    std::error_code error;
    std::unique_ptr<files::ChangeWatch> fresh = files::fileSystem().watch(error);
    std::map<int, std::vector<std::filesystem::path>> folderOf;
    std::set<std::filesystem::path> watched;
    int mountTable = 0;
    if (fresh && !fresh->addMountTable(mountTable)) {
        for (const DriveFolder& folder : folders) {
            int id = 0;
            if (watched.count(folder.folder) == 0 && !fresh->add(folder.folder, id)) {
                watched.insert(folder.folder);
                folderOf[id].push_back(folder.folder);
            }
        }
    }
    collect();
    delete notifier_;
    notifier_ = nullptr;
    watch_ = std::move(fresh);
    mountTable_ = mountTable;
    folderOf_ = std::move(folderOf);
    watched_ = std::move(watched);
    if (watch_) {
        notifier_ = new QSocketNotifier(watch_->descriptor(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &DriveWatch::drain);
    }
}

bool DriveWatch::watches(const std::filesystem::path& folder) const {
    return watched_.count(folder) != 0;
}

DriveChanges DriveWatch::takeChanges() {
    collect();
    DriveChanges taken = std::move(seen_);
    seen_ = DriveChanges();
    return taken;
}

void DriveWatch::drain() {
    // The change watch compares the mount table with what it held at the
    // last drain, so a change the notifier's poll took as seen is still told.
    collect();
    settle_.start();
}

void DriveWatch::collect() {
    if (watch_) {
        collect(watch_->drain());
    }
}

void DriveWatch::collect(const std::vector<files::WatchEvent>& events) {
    for (const files::WatchEvent& event : events) {
        const auto folders = folderOf_.find(event.watch);
        if (event.watch == mountTable_ || event.gone || folders == folderOf_.end()) {
            seen_.everything = true;
        } else {
            seen_.folders.insert(folders->second.begin(), folders->second.end());
        }
    }
}

} // namespace relinkor::ui
