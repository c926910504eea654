#include "ui/openfile/OpenFileWatch.h"

#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"

#include <QSocketNotifier>

namespace relinkor::ui {

OpenFileWatch::OpenFileWatch(QObject* parent) : QObject(parent) {}

OpenFileWatch::~OpenFileWatch() = default;

void OpenFileWatch::watch(const std::filesystem::path& file) {
    if (file == file_ && (watch_ || file.empty())) {
        return;
    }
    stop();
    file_ = file;
    name_ = file.filename().string();
    if (file.empty()) {
        return;
    }
    std::error_code error;
    auto watch = files::fileSystem().watch(error);
    if (!watch || watch->add(files::folderOf(file), folderWatch_)) {
        return; // no watch: the window shows what it read, as before
    }
    watch_ = std::move(watch);
    notifier_ = new QSocketNotifier(watch_->descriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &OpenFileWatch::drain);
}

void OpenFileWatch::drain() {
    if (!watch_) {
        return;
    }
    bool seen = false;
    bool folderGone = false;
    for (const files::WatchEvent& event : watch_->drain()) {
        if (event.watch != folderWatch_) {
            continue;
        }
        seen = seen || event.name == name_;
        folderGone = folderGone || (event.gone && event.name.empty());
    }
    if (folderGone) {
        stop(); // the next watch() of the file watches its folder anew
    }
    if (seen || folderGone) {
        emit touched();
    }
}

void OpenFileWatch::stop() {
    if (notifier_) {
        // Called from the notifier's own signal too: it goes when that returns.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    watch_.reset();
    folderWatch_ = -1;
}

} // namespace relinkor::ui
