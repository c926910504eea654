#pragma once
// Watches the folder of the open UPS file through the file layer's change
// watch, and says when an entry of the file's name was written, made,
// renamed there or removed, and when the folder itself goes (removed, moved
// away, its disk unmounted): so a file changed in place and one renamed over
// the path are both seen, and the watch needs no renewal when the file's
// inode changes. What changed, and whether it was the window's own write, is
// for the open file to tell (by its digest).

#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

class QSocketNotifier;

namespace relinkor::files {
class ChangeWatch;
}

namespace relinkor::ui {

class OpenFileWatch : public QObject {
    Q_OBJECT
public:
    explicit OpenFileWatch(QObject* parent = nullptr);
    ~OpenFileWatch() override;

    /// Watches `file` from now on (an empty path: nothing). Quietly watches
    /// nothing when the system gives no watch.
    void watch(const std::filesystem::path& file);

signals:
    /// An entry of the file's name changed in its folder, or the folder went.
    void touched();

private:
    void drain();
    /// Watches nothing; the file stays, for watch() to watch it anew.
    void stop();

    std::unique_ptr<files::ChangeWatch> watch_;
    QSocketNotifier* notifier_ = nullptr;
    std::filesystem::path file_;
    std::string name_;
    int folderWatch_ = -1;
};

} // namespace relinkor::ui
