#include "ui/drivecheck/DriveWatch.h"

#include "core/files/FileSystem.h"

#include <QSocketNotifier>
#include <set>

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
    delete notifier_;
    notifier_ = nullptr;
    watch_.reset();
    std::error_code error;
    watch_ = files::fileSystem().watch(error);
    if (!watch_) {
        return;
    }
    int id = 0;
    watch_->addMountTable(id);
    std::set<std::filesystem::path> added;
    for (const DriveFolder& folder : folders) {
        if (added.insert(folder.folder).second) {
            watch_->add(folder.folder, id);
        }
    }
    notifier_ = new QSocketNotifier(watch_->descriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DriveWatch::drain);
}

void DriveWatch::drain() {
    // The descriptor becoming readable is the news: asking whether it is
    // readable (as the notifier does) already takes a mount table change
    // as seen, so that drain() may then return nothing for it.
    if (watch_) {
        watch_->drain();
    }
    settle_.start();
}

} // namespace relinkor::ui
