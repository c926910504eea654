#pragma once
// "Compare with...": the open UPS file (A) and another (B, a file or a
// backup), memory by memory. Two tables show the memories (each with its
// performance name in A) and the Disk Link Styles that differ, each
// differing field as "A → B"; a line counts the
// bytes no field names; a summary counts it all. The selected memories can
// take over B's style links, midi links or equalizer, through the main
// window's change of the open file (backed up, one step in Undo). Each load
// of the open file compares it again; its Close closes the window.

#include "core/compare/UpsCompare.h"
#include "core/edit/TakeOver.h"
#include "ui/platform/PlatformTools.h"
#include "ui/platform/ReadWhenFree.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace relinkor::ui {

class OpenFile;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    /// Takes `request` over from B into A, refusing when B no longer holds
    /// `comparedB`; true when the open file was changed.
    using TakeOverRun = std::function<bool(const TakeOverRequest& request,
                                           const std::vector<std::uint8_t>& comparedB)>;

    /// Compares `file`, the open file, with another.
    CompareWindow(PlatformTools& platform, const OpenFile& file, TakeOverRun takeOver,
                  QWidget* parent = nullptr);

    /// Reads the open file (A) and `b` and shows how they differ; nothing
    /// while no file is open. A failure to read one is shown in the summary,
    /// with nothing to take over. A file another program is changing is
    /// read once that program is done: the window says that it waits, and
    /// tries again shortly, up to an edit's wait.
    void compareWith(const std::filesystem::path& b);

    /// "Compare — gig.ups with gig-old.ups".
    static QString titleFor(const QString& a, const QString& b);
    static QString showAllCaption() { return tr("Show all memories"); }
    static QString takeOverCaption() { return tr("Take over"); }
    static QString cancelCaption() { return tr("Cancel"); }
    static QString evenIfNamesDifferCaption() { return tr("Take them over too"); }
    static QString leaveThemCaption() { return tr("Leave them"); }

    const std::filesystem::path& fileA() const { return a_; }
    const std::filesystem::path& fileB() const { return b_; }

private:
    /// Reads both files and shows how they differ.
    void compare(const std::filesystem::path& a, const std::filesystem::path& b);
    /// Compares the same two files again (after A changed).
    void compareAgain() { compare(a_, b_); }
    /// The open file was loaded: compared again with B, once B is chosen.
    void followLoad();
    void showComparison();
    void fillMemories();
    void fillDiskLinkStyles();
    void updateTakeOverButton();
    void takeOverClicked();
    /// The records selected in the memories table.
    RecordSet selectedRecords() const;
    TakeOverFields chosenFields() const;

    PlatformTools& platform_;
    const OpenFile& file_;
    TakeOverRun takeOver_;
    std::filesystem::path a_;
    std::filesystem::path b_;
    FileComparison compared_;
    bool readable_ = false;
    ReadWhenFree readWhenFree_{this, kEditLockWait}; // a read of a file another program holds

    QLabel* summary_ = nullptr;
    QCheckBox* showAll_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* memories_ = nullptr;
    QTableWidget* diskLinkStyles_ = nullptr;
    QLabel* regions_ = nullptr;
    QCheckBox* styles_ = nullptr;
    QCheckBox* midis_ = nullptr;
    QCheckBox* equalizer_ = nullptr;
    QPushButton* takeOverButton_ = nullptr;
};

} // namespace relinkor::ui
