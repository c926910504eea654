#include "ui/openfile/OpenFile.h"

#include "core/backups/BackupStore.h"
#include "core/format/LoadedUpsFile.h"
#include "core/history/Restore.h"
#include "ui/openfile/OpenFileWatch.h"
#include "ui/platform/PathConversion.h"

#include <QFileInfo>
#include <QTimer>
#include <chrono>
#include <exception>
#include <utility>

namespace relinkor::ui {

namespace {

/// How long the watch's bursts (a write, its close, a rename) may last.
constexpr std::chrono::milliseconds kBurstEnd(250);

} // namespace

OpenFile::OpenFile(QObject* parent) : QObject(parent) {
    watch_ = new OpenFileWatch(this);
    lookLater_ = new QTimer(this);
    lookLater_->setSingleShot(true);
    lookLater_->setInterval(kBurstEnd);
    // What the watch sees comes in bursts: the file is looked at once the
    // burst is over.
    connect(watch_, &OpenFileWatch::touched, lookLater_, qOverload<>(&QTimer::start));
    connect(lookLater_, &QTimer::timeout, this, &OpenFile::lookNow);
}

OpenFile::~OpenFile() = default;

bool OpenFile::choose(const QString& chosen) {
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const bool other = path != path_;
    const bool ended = other && (history_.canUndo() || history_.canRedo());
    if (other) {
        history_.clear(); // its changes were made to another file
    }
    path_ = path;
    return ended;
}

void OpenFile::read() {
    // Only tried: this thread never waits for another program's change.
    LoadedUpsFile file = loadUpsFileWithDigest(toFsPath(path_), std::chrono::milliseconds(0));
    data_ = std::move(file.data);
    readDigest_ = file.digest;
    place_ = files::placeOf(toFsPath(path_));
    seenGone_ = false;
    watch_->watch(toFsPath(path_));
    emit loaded();
}

void OpenFile::close() {
    path_.clear();
    seenGone_ = false;
    watch_->watch({});
    history_.clear();
    emit closed();
}

OpenFile::Look OpenFile::look(std::optional<Digest>& now) const {
    now = digestOfFile(toFsPath(path_));
    if (!now) {
        return Look::Unreadable;
    }
    if (now == readDigest_) {
        return seenGone_ ? Look::BackAsRead : Look::Unchanged;
    }
    return Look::ChangedElsewhere;
}

bool OpenFile::keepHistoryFor(const Digest& now) {
    const bool known = (history_.canUndo() && history_.nextUndo().after == now) ||
                       (history_.canRedo() && history_.nextRedo().before == now);
    if (known || (!history_.canUndo() && !history_.canRedo())) {
        return false;
    }
    history_.clear();
    return true;
}

std::optional<files::FileAbsence> OpenFile::noticeGone() {
    if (seenGone_) {
        return std::nullopt; // said already
    }
    const files::FileAbsence absence = files::absenceOf(place_);
    if (absence == files::FileAbsence::Present) {
        return std::nullopt; // there, though it cannot be read now: an edit will say why
    }
    seenGone_ = true;
    return absence;
}

bool OpenFile::mayChange() const {
    return !seenGone_ || files::absenceOf(place_) == files::FileAbsence::Present;
}

bool OpenFile::rescueMayHelp(const QString& path) {
    const FileCondition condition = conditionOf(toFsPath(path));
    if (condition != FileCondition::Damaged && condition != FileCondition::Missing) {
        return false;
    }
    try {
        return !BackupStore::forUser().list(toFsPath(path)).empty();
    } catch (const std::exception&) {
        return false; // without a readable store there is nothing to offer
    }
}

void OpenFile::lookNow() {
    if (path_.isEmpty()) {
        return;
    }
    if (changing_ || (holdBack_ && holdBack_())) {
        // A style copy works on the table as it was when its dialog opened,
        // and a change reads the file itself when it is done.
        lookLater_->start();
        return;
    }
    emit changedElsewhere();
}

} // namespace relinkor::ui
