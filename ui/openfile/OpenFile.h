#pragma once
// The UPS file the program has open: its path, what was read of it (the
// data, the digest of the whole file, where it was found), the watch of its
// folder, the history of its changes in this run, and the rules by which it
// is read again or offered a rescue. It holds no widgets: the windows show
// what it holds and follow its signals.

#include "core/files/Digest.h"
#include "core/files/FileAbsence.h"
#include "core/format/UpsData.h"
#include "core/history/EditHistory.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QTimer;

namespace relinkor::ui {

class OpenFileWatch;

class OpenFile : public QObject {
    Q_OBJECT
public:
    explicit OpenFile(QObject* parent = nullptr);
    ~OpenFile() override;

    /// The full path of the open file; empty while no file is open.
    const QString& path() const { return path_; }
    bool isOpen() const { return !path_.isEmpty(); }
    /// What the last read read (kept after close()).
    const UpsData& data() const { return data_; }
    /// The changes made to the open file in this run, for Undo and Redo.
    EditHistory& history() { return history_; }
    const EditHistory& history() const { return history_; }

    /// Takes `chosen` as the open file (made absolute). A file other than
    /// the open one starts without a history; true when a history ended so.
    bool choose(const QString& chosen);
    /// Reads the open file, trying its lock once: the data, the digest and
    /// where it was found are kept, its folder watched, and loaded() emitted.
    /// Throws what the read throws (UpsError Busy while another program
    /// changes it); what was read before then stays.
    void read();
    /// No file is open from now on; emits closed().
    void close();

    /// What a look at the open file finds, against what was read.
    enum class Look {
        Unchanged,        // the bytes that were read
        BackAsRead,       // the bytes that were read, after it was seen gone
        ChangedElsewhere, // other bytes: another program wrote it
        Unreadable        // gone, or not to be read now
    };
    /// Looks at the open file: its digest now in `now` when it has one.
    Look look(std::optional<Digest>& now) const;
    /// After another program wrote `now` into the open file: the history
    /// stays only where the file holds a state it knows. True when that
    /// ended a history.
    bool keepHistoryFor(const Digest& now);

    /// The file was found unreadable: how it went, the first time it is seen
    /// gone; nothing when it is there (though unreadable) or was seen gone
    /// already.
    std::optional<files::FileAbsence> noticeGone();
    /// Whether the file was seen gone since its last read.
    bool seenGone() const { return seenGone_; }
    /// Whether a change may be tried: the file is not known to be gone.
    bool mayChange() const;

    /// Whether a file that could not be opened is one a backup may bring
    /// back: damaged or missing, with backups in the user's store.
    static bool rescueMayHelp(const QString& path);

    /// While set, a change of the file is under way: a change elsewhere is
    /// looked at once it is over.
    void setChanging(bool changing) { changing_ = changing; }
    bool changing() const { return changing_; }
    /// What else holds back a look at a change elsewhere (a modal dialog
    /// working on what was read).
    void setHoldBack(std::function<bool()> holdBack) { holdBack_ = std::move(holdBack); }

    /// Marks a change of the file as under way while it lives.
    class ChangeUnderWay {
    public:
        explicit ChangeUnderWay(OpenFile& file) : file_(file), was_(file.changing()) {
            file_.setChanging(true);
        }
        ~ChangeUnderWay() { file_.setChanging(was_); }
        ChangeUnderWay(const ChangeUnderWay&) = delete;
        ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;

    private:
        OpenFile& file_;
        bool was_;
    };

    /// Says changedElsewhere() now, or once nothing holds back a look any
    /// more; nothing while no file is open.
    void lookNow();

signals:
    /// The open file was read (opened, read again after a change).
    void loaded();
    /// No file is open any more.
    void closed();
    /// Its name was written, replaced or removed in its folder, and nothing
    /// holds back a look at it now: the bursts of the watch are over.
    void changedElsewhere();

private:
    QString path_;
    UpsData data_;
    std::optional<Digest> readDigest_; // the whole file data_ was read from
    files::FilePlace place_;           // where the file was found at the last read
    bool seenGone_ = false;
    EditHistory history_;
    OpenFileWatch* watch_ = nullptr; // the open file's folder
    QTimer* lookLater_ = nullptr;    // a look that waits for the burst, a dialog or a change to end
    bool changing_ = false;
    std::function<bool()> holdBack_;
};

} // namespace relinkor::ui
