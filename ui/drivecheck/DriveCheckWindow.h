#pragma once
// View > Drive Check...: will every memory find its files on the drive it
// points at? The eight drives, each with its drive folders (added and
// removed here, kept in the drive folders' list that relinkor-cli reads too)
// and its counts; the items that are not found (or all of them); the unused
// style files; and for one drive, copying what its folder lacks, then the
// relink to it. It checks the open file, and runs again when the file is
// loaded or closed (while the window is shown, and when it is shown again),
// when the folders change, and when a folder's contents or the mounted disks change.
// It keeps each folder's listing across its checks until the watch tells of
// a change in that folder or in the mounted disks (a folder it cannot watch
// is listed at every check, and Check again lists every folder anew). It
// never writes the UPS file.

#include "core/drives/DriveCheck.h"
#include "core/format/UpsData.h"
#include "ui/platform/PlatformTools.h"

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace relinkor::ui {

class DriveWatch;
class OpenFile;

class DriveCheckWindow : public QMainWindow {
    Q_OBJECT
public:
    /// A window of its own beside `owner` that checks what `file` holds;
    /// the drive folders are kept in `listFile` (driveFoldersFile()).
    DriveCheckWindow(PlatformTools& platform, const OpenFile& file, std::filesystem::path listFile,
                     QWidget* owner = nullptr);
    ~DriveCheckWindow() override;

    static QString windowCaption() { return tr("Drive Check"); }
    static QString showFoundCaption() { return tr("Show found items too"); }
    static QString addFolderCaption() { return tr("Add folder..."); }
    static QString removeCaption() { return tr("Remove"); }
    static QString checkAgainCaption() { return tr("Check again"); }
    /// "Copy what Floppy (FDD) lacks..."
    static QString collectCaption(LinkCode target);
    /// "Relink styles to Floppy (FDD)"
    static QString relinkCaption(LinkCode target);

    /// Offers making ready the drive `target` (the main window's choice),
    /// and checks again while the window is shown.
    void followTarget(LinkCode target);

    /// Reads the folders' list again and checks, listing every folder anew.
    void checkAgain();

    const DriveFolders& folders() const { return folders_; }
    /// "Floppy (FDD): 2 folders, 37 found, 3 missing", as the list of
    /// drives shows it.
    QString driveCounts(LinkCode target) const;
    /// The last check; nothing while no file is open.
    const std::optional<DriveCheckReport>& report() const { return report_; }

signals:
    /// After every check.
    void checked();
    /// The user asked to relink the styles to `target` (after copying).
    void relinkStylesRequested(LinkCode target);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Checks what the open file holds now, when the window is shown.
    void followFile();
    /// Takes what the open file holds now and checks it.
    void checkFile();
    QWidget* makeDrives(QWidget* parent);
    QWidget* makeCollectRow(QWidget* parent);
    /// The drive of the entry chosen in the list of drives (its own, or
    /// its folder's); Floppy when none is chosen.
    LinkCode selectedDrive() const;
    void addFolder();
    void removeFolder();
    void selectionChanged();
    /// Changes the kept list by `change` (changeDriveFolders) and takes it
    /// as it then is; false, with a message, when it could not be changed.
    bool changeFolders(const std::function<bool(DriveFolders&)>& change);
    void check();
    /// Forgets the listings the watch says may have changed, and those of
    /// the folders it cannot watch; watches the folders anew when they
    /// changed.
    void forgetChangedListings();
    void showReport();
    void showItems();
    void collect();

    PlatformTools& platform_;
    const OpenFile& file_;
    std::filesystem::path listFile_;
    DriveFolders folders_;
    FolderListings listings_;
    std::optional<DriveFolders> watched_; // the folders the watch was made for
    std::optional<UpsData> data_;         // what the open file held when it was last checked
    std::optional<DriveCheckReport> report_;
    std::optional<LinkCode> followedTarget_;
    DriveWatch* watch_ = nullptr;

    QTreeWidget* drives_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QCheckBox* showFound_ = nullptr;
    QTableWidget* items_ = nullptr;
    QLabel* summary_ = nullptr;
    QListWidget* unused_ = nullptr;
    QPushButton* collect_ = nullptr;
    QCheckBox* collectSongs_ = nullptr;
    QLineEdit* songExtensions_ = nullptr;
    QPushButton* checkAgain_ = nullptr;
};

} // namespace relinkor::ui
