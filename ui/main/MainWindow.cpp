/*
 * Runs the main window: it opens one UPS file, shows what it holds and carries out the commands on
 * it. OpenFile keeps the path, data and history, and its signals come back as fileLoaded(),
 * fileClosed() and openFileTouched(), which bring labels, lists and buttons up to date. Edits,
 * undo, redo and take-overs pass through changeFile(), which supplies the backup store and handles
 * failures; after a change the file is read again with loadUpsData(). The Compare, Memories, Drive
 * Check and Library windows are made at first use and then kept.
 */
#include "ui/main/MainWindow.h"

#include "core/backups/BackupListing.h"
#include "core/backups/BackupStore.h"
#include "core/backups/BackupStoreError.h"
#include "core/drives/DriveError.h"
#include "core/drives/DriveFolders.h"
#include "core/edit/SelectionEdit.h"
#include "core/files/FileAbsence.h"
#include "core/files/FileAccess.h"
#include "core/format/Equalizer.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsFileGuard.h"
#include "core/history/Restore.h"
#include "core/library/LibraryCheck.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/VolumeNames.h"
#include "core/view/GroupLabels.h"
#include "core/view/LinkSummary.h"
#include "export/WorkbookExport.h"
#include "export/WorkbookName.h"
#include "ui/compare/CompareWindow.h"
#include "ui/copy/CpyForm.h"
#include "ui/drivecheck/DriveCheckWindow.h"
#include "ui/drivecheck/RelinkQuestion.h"
#include "ui/info/InfoWindows.h"
#include "ui/layout/ElidedLabel.h"
#include "ui/library/LibraryWindow.h"
#include "ui/library/ProgramLibraryActions.h"
#include "ui/look/EnterPresses.h"
#include "ui/look/MenuBarKey.h"
#include "ui/look/WindowPlacement.h"
#include "ui/main/WrapButton.h"
#include "ui/memories/MemoriesWindow.h"
#include "ui/openfile/OpenFile.h"
#include "ui/platform/PathConversion.h"
#include "ui/platform/PlatformTools.h"
#include "ui/platform/StripPath.h"
#include "ui/print/SetListPrinting.h"
#include "ui/restore/RestoreDialog.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/settings/RecentFiles.h"
#include "ui/translation/CompareTexts.h"
#include "ui/translation/EditTexts.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"
#include "ui/translation/SetListTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <exception>

namespace relinkor::ui {

namespace {

/// The open dialog's choice of files: UPS files first.
QString upsFilter() {
    // A free function has no tr() of its own, so the context is named in full to find the text
    // among those of the class.
    return QCoreApplication::translate("relinkor::ui::MainWindow",
                                       "UPS-files (*.ups);;All files (*)");
}

QString textOf(const std::exception& error) {
    return errorText(error);
}

/// "L-Freq", "L-Freq and H-Gain", "L-Freq, L-Gain and H-Gain", with `last`
/// (" and ") before the last name.
QString joinedNames(const QStringList& names, const QString& last) {
    // Returns early for an empty list too, on which last() below must not be called.
    if (names.size() <= 1) {
        return names.join(QString());
    }
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + last + names.last();
}

/// The one local file of a drag, or "" when it carries anything else.
QString droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) {
        return {};
    }
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile()) {
        return {};
    }
    // The path's own bytes, also those of a name that is no UTF-8.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return pathText(bytes.toStdString());
}

} // namespace

// data(), history() and upsFilePath() go straight to openFile_, so nothing that runs before it is
// created below may call them.
MainWindow::MainWindow(PlatformTools& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(windowCaption());
    // A fixed dialog border with a close box only. The window keeps its
    // taskbar entry: a top-level window without one cannot be found again on
    // a Linux desktop once another window covers it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAcceptDrops(true);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildMenu();
    buildControls(client);
    // Enter presses the focused button, as Space does; none is the default.
    pressFocusedButtonWithEnter(*this);
    chainTabOrder();
    fitLayoutToFont(client);
    // The window takes the size its layout asks for and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The open file's loads and Close reach this window first: the windows
    // that follow it (Performance Memories, Drive Check, Compare) connect
    // later, and find the lists already showing what the file holds.
    openFile_ = new OpenFile(this);
    openFile_->setHoldBack([] { return QApplication::activeModalWidget() != nullptr; });
    connect(openFile_, &OpenFile::loaded, this, &MainWindow::fileLoaded);
    connect(openFile_, &OpenFile::closed, this, &MainWindow::fileClosed);
    connect(openFile_, &OpenFile::changedElsewhere, this, &MainWindow::openFileTouched);
    // The label is in no layout: showWaiting() sizes and centres it over the controls, so its
    // coming and going moves nothing.
    waitingLabel_ = new QLabel(this);
    waitingLabel_->setObjectName(QStringLiteral("lblWaiting"));
    waitingLabel_->setAccessibleName(tr("Waiting for another program"));
    waitingLabel_->setFrameShape(QFrame::Panel);
    waitingLabel_->setAutoFillBackground(true);
    waitingLabel_->hide();
    connect(this, &MainWindow::editChoicesChanged, this, &MainWindow::followChoices);

    // The start-up step: the new link code is Floppy (set with the option
    // group) and the lists show their start positions.
    selectEqualizer(defaultEqualizerPositions());
}

const QString& MainWindow::upsFilePath() const {
    return openFile_->path();
}

const UpsData& MainWindow::data() const {
    return openFile_->data();
}

const EditHistory& MainWindow::history() const {
    return openFile_->history();
}

// Members such as library_ are destroyed before QObject takes down the remaining child windows, so
// a window that uses a member has to be deleted here. A window that was never opened is null, and
// deleting null does nothing.
MainWindow::~MainWindow() {
    // The Performance Memories window goes first, while this window is whole:
    // taken down among this window's children, its menu bar's event filter
    // ran on a half-destroyed parent under a style sheet and crashed.
    delete memoriesWindow_;
    // The Library window reads the library this window keeps: it goes first.
    delete libraryWindow_;
}

// --- Opening and closing ----------------------------------------------------

void MainWindow::openClicked() {
    const QString chosen = platform_.openFileName(this, upsFilter());
    if (!namesItsFile(chosen)) {
        // The dialog gives a name that is no UTF-8 only as text, in which
        // its bytes are lost: opening that text would open another path.
        showFailure(tr("The name of %1 is not valid UTF-8, and the file dialog "
                       "gives it only as text that names another file: nothing was "
                       "opened. Open the file from the command line (relinkor FILE) "
                       "or drop it on this window.")
                        .arg(stripPath(chosen)));
        return;
    }
    openPath(chosen);
}

// The usual way in: opens the file and, when it could not be read, offers its backups.
// rescueFile() calls openChosen() instead, since coming through here could offer a rescue from
// inside a rescue.
void MainWindow::openPath(const QString& path) {
    if (const std::optional<QString> failed = openChosen(path)) {
        offerRescue(*failed);
    }
}

// Returns the path of a file that failed to open, for the caller to offer a rescue. Nothing is
// returned when the file was opened, when the choice was cancelled, and when the file is busy and
// a later read is pending.
std::optional<QString> MainWindow::openChosen(const QString& path) {
    // Opening, even the same file again, starts from the file's own values.
    chosenEqualizer_ = EqualizerPositions();
    if (std::optional<QString> refused = selectUpsFile(path)) {
        return refused;
    }
    // Copied before the load: a failed load closes the file, and its path is still needed for the
    // offer of a rescue.
    const QString opened = upsFilePath();
    // The retry is the whole of openPath(), not just the read, so a file that was busy at first
    // still gets its entry in Open Recent, or its offer of a rescue, when its turn comes.
    if (!opened.isEmpty() && loadUpsData(true, [this, path] { openPath(path); })) {
        RecentFiles::add(opened);
        updateRecentMenu();
        tellOfCutShortChange();
    } else if (!opened.isEmpty() && !readWhenFree_.pending()) {
        // The load failed for good. With a read still pending the file is merely busy, and a
        // rescue would be offered too early.
        return opened;
    }
    return std::nullopt;
}

void MainWindow::offerRescue(const QString& path) {
    if (!OpenFile::rescueMayHelp(path)) {
        return;
    }
    if (platform_.ask(this, tr("Backups of %1 exist. Restore one?").arg(stripPath(path)), tr("Yes"),
                      tr("No"))) {
        rescueFile(path);
    }
}

void MainWindow::updateRecentMenu() {
    recentMenu_->clear();
    const QStringList paths = RecentFiles::load();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString shown = QDir::toNativeSeparators(paths[i]);
        // A single & in a menu text marks the key of the entry and is not shown: "R&B.ups" has to
        // be passed as "R&&B.ups" to appear as it is. The & before the number is meant as such a
        // mark.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is filled in last, so that a "%1" or "%2" within a file name is not taken for a
        // placeholder.
        QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("OpenRecent%1").arg(i + 1));
        const QString path = paths[i];
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->setEnabled(!paths.isEmpty());
}

void MainWindow::openRecent(const QString& path) {
    // A missing file is caught before openPath(), which would replace the open file; here that one
    // stays open while the user decides.
    if (!QFileInfo::exists(path)) {
        askAboutMissingRecent(path);
        return;
    }
    openPath(path);
}

// Asks at most two questions: whether to restore a backup, when there is one, and after a No
// whether to drop the entry. A Yes to the first returns without the second, whatever becomes of
// the rescue, so the entry is not removed.
void MainWindow::askAboutMissingRecent(const QString& path) {
    QString question = tr("%1 was not found: there is no file %2. If it is on a disk "
                          "that is not inserted, insert it and choose the file again.")
                           .arg(stripPath(path), shownText(QDir::toNativeSeparators(path)));
    try {
        const BackupStore store = BackupStore::forUser();
        const auto backups = store.list(toFsPath(path));
        if (!backups.empty()) {
            // Its backups first: restoring one brings the file back.
            const QString restore =
                question + tr("\n\n%1 backups of it are kept in %2. Restore one?")
                               .arg(backups.size())
                               .arg(QDir::toNativeSeparators(QString::fromStdString(
                                   store.folderFor(toFsPath(path)).u8string())));
            if (platform_.ask(this, restore, tr("Restore..."), tr("No"))) {
                rescueFile(path);
                return;
            }
        }
    } catch (const std::exception&) {
        // Without a readable store there is nothing to offer about backups.
    }
    question += tr("\n\nRemove it from Open Recent?");
    if (platform_.ask(this, question, removeRecentCaption(), keepRecentCaption())) {
        RecentFiles::remove(path);
        updateRecentMenu();
    }
}

// Makes `chosen` the open file and checks its signature, without reading its contents for display.
// Returns the path when the file is refused, after the reason was shown, and nothing when it may
// be loaded or the choice was cancelled.
std::optional<QString> MainWindow::selectUpsFile(const QString& chosen) {
    if (chosen.isEmpty()) {
        return std::nullopt; // cancelled: the open file, if any, stays open
    }
    // The choice takes effect before the signature is checked. A refused file has therefore
    // already taken the place of the one open before, and closeFile() below leaves no file open.
    openFile_->choose(chosen); // another file's history ends
    updateHistoryActions();
    // A copy, not a reference: upsFilePath() refers to OpenFile's own path, which ends with
    // closeFile(), and the caller needs this one afterwards.
    const QString path = upsFilePath();
    setLabelText(fileNameLabel_, stripPath(upsFilePath()),
                 shownText(QDir::toNativeSeparators(upsFilePath())));
    try {
        if (checkUpsSignature(toFsPath(path)) == SignatureCheck::UpsFile) {
            return std::nullopt;
        }
        showMessage(errorText(ErrorId::NotUpsFile));
    } catch (const std::exception& error) {
        showFailure(textOf(error));
    }
    closeFile();
    return path;
}

// Reads the open file and has it shown through fileLoaded(). False has two meanings: the read
// failed and the file is now closed, or another program holds it and `retry` runs later, with the
// file still open. openChosen() tells them apart with readWhenFree_.pending().
bool MainWindow::loadUpsData(bool reportFailure, std::function<void()> retry) {
    try {
        openFile_->read(); // fileLoaded() shows what it read
    } catch (const std::exception& error) {
        if (!retry) {
            // Without a retry from the caller the same load is repeated, with the same choice
            // about reporting.
            retry = [this, reportFailure] { loadUpsData(reportFailure); };
        }
        if (readAgainWhenFree(error, std::move(retry))) {
            return false;
        }
        // The waiting note and its cursor go before the message box comes up, unless a change is
        // under way, which keeps its own.
        endReadWait();
        if (reportFailure) {
            showFailure(textOf(error));
        }
        closeFile();
        return false;
    }
    return true;
}

// Runs on each successful read. The lists are set before their tool tips, which compare the two,
// and shownFileChanged goes out last, so that its listeners find a window that is already up to
// date.
void MainWindow::fileLoaded() {
    endReadWait();
    selectEqualizer(keptEqualizer());
    updateEqualizerToolTips();
    enableAfterLoad(data().statistics);
    emit shownFileChanged();
}

// Takes over a failed read when the file was merely busy, and returns true if it will be tried
// again. Any other error, or a refusal by readWhenFree_.again(), gives false, and the caller then
// treats the failure as final.
bool MainWindow::readAgainWhenFree(const std::exception& error, std::function<void()> retry) {
    const auto* failure = dynamic_cast<const UpsError*>(&error);
    if (failure == nullptr || failure->kind() != UpsError::Kind::Busy ||
        !readWhenFree_.again(std::move(retry))) {
        return false;
    }
    // During a change the waiting note belongs to changeFile(), so a read inside it neither shows
    // nor hides the note. endReadWait() makes the same test.
    if (!openFile_->changing()) {
        showWaiting();
    }
    return true;
}

// Also stops a read that is still waiting: without that, a retry for a file since closed or
// already read could run later.
void MainWindow::endReadWait() {
    readWhenFree_.stop();
    if (!openFile_->changing()) {
        hideWaiting(); // a change hides its own when it is over
    }
}

void MainWindow::openFileTouched() {
    // The check comes first, so that listeners to openFileChecked find the file already read
    // again, closed or marked as gone.
    checkOpenFile();
    emit openFileChecked();
}

void MainWindow::checkOpenFile() {
    std::optional<Digest> now;
    // `now` is used for ChangedElsewhere alone, which relies on look() having set it. The other
    // answers need no digest.
    switch (openFile_->look(now)) {
    case OpenFile::Look::Unreadable:
        endReadWait();
        noticeFileGone(); // or a file that cannot be read now
        return;
    case OpenFile::Look::BackAsRead:
        endReadWait();
        loadUpsData(); // back as it was read: the edits apply to it again
        return;
    case OpenFile::Look::Unchanged:
        endReadWait();
        return; // the window's own write
    case OpenFile::Look::ChangedElsewhere:
        readAgainChangedFile(*now);
        return;
    }
}

void MainWindow::readAgainChangedFile(const Digest& now) {
    // True means that the steps kept so far do not apply to the new contents. It is settled before
    // the read, and kept for the choice of message below.
    const bool endsHistory = openFile_->keepHistoryFor(now);
    updateHistoryActions();
    const QString name = stripPath(upsFilePath());
    // The retry looks at the file afresh instead of just reading it: by the time it is free its
    // contents may differ again from the digest judged here.
    if (!loadUpsData(true, [this] { openFile_->lookNow(); })) {
        return; // the reason was shown and the file closed, or it is read once free
    }
    showMessage(endsHistory
                    ? tr("%1 was changed by another program and has been read again; "
                         "Undo and Redo no longer apply to it.")
                          .arg(name)
                    : tr("%1 was changed by another program and has been read again").arg(name),
                MessageIcon::Information);
    tellOfCutShortChange();
}

// Warns of a change that was interrupted and left a copy behind. It is called when a file is
// opened and when another program's change has been read, not after the window's own edits.
void MainWindow::tellOfCutShortChange() {
    const auto path = toFsPath(upsFilePath());
    std::optional<InterruptedChange> interrupted;
    try {
        interrupted = BackupStore::forUser().listOfFile(path).interrupted;
    } catch (const std::exception&) {
        return; // a store that cannot be read says so where its copies are needed
    }
    // Outside the try block, so that the silence there covers the listing of the backups and
    // nothing that goes wrong while the message is shown.
    if (interrupted) {
        showMessage(errorText(interruptedChangeNote(path, *interrupted)) +
                        tr("\n\nFile > Restore from backup... writes that copy back."),
                    MessageIcon::Warning);
    }
}

void MainWindow::noticeFileGone() {
    // noticeGone() gives an answer once, so repeated looks at a missing file do not bring up the
    // same message again.
    const std::optional<files::FileAbsence> absence = openFile_->noticeGone();
    if (!absence) {
        return; // there, though it cannot be read now, or said already
    }
    const QString name = stripPath(upsFilePath());
    switch (*absence) {
    case files::FileAbsence::Present:
        return;
    case files::FileAbsence::Removed:
        fileGoneText_ = tr("%1 was removed or moved away; File > Restore from backup... can "
                           "bring it back")
                            .arg(name);
        break;
    case files::FileAbsence::Unmounted:
        fileGoneText_ =
            tr("The disk of %1 is no longer mounted; insert it and open the file again").arg(name);
        break;
    }
    // fileGoneText_ has to be set by now: enableEdits() calls updateHistoryActions(), which turns
    // Undo and Redo off by that text. changeFile() shows the same text when another window asks
    // for an edit. The file itself stays open, with its data in view.
    enableEdits(false);
    showFailure(fileGoneText_);
}

// Switches the controls that change the file. Export and the compare entries are left as they are,
// so they stay usable while the file is gone from its place. A relink button also needs at least
// one link of its kind: with no MIDI links it stays off even when `enabled` is true.
void MainWindow::enableEdits(bool enabled) {
    const LinkStatistics& statistics = data().statistics;
    relinkMidisButton_->setEnabled(enabled && statistics.midis.count > 0);
    relinkStylesButton_->setEnabled(enabled && statistics.styles.count > 0);
    equalizerButton_->setEnabled(enabled);
    for (QComboBox* list : equalizerLists_) {
        list->setEnabled(enabled);
    }
    updateHistoryActions();
}

void MainWindow::enableAfterLoad(const LinkStatistics& statistics) {
    // Cleared before enableEdits(), which would otherwise leave Undo and Redo off for a file that
    // has come back.
    fileGoneText_.clear();
    enableEdits(true);
    styleCopyingButton_->setEnabled(styleCopyingAvailable(statistics));
    styleCopyingButton_->setToolTip(styleCopyingReason(statistics));
    exportButton_->setEnabled(true);
    compareAction_->setEnabled(true);
    compareBackupAction_->setEnabled(true);
    showLinkSummary(statistics);
}

void MainWindow::showLinkSummary(const LinkStatistics& statistics) {
    setLabelText(stylesSummaryLabel_, summaryLabelText(statistics.styles),
                 summaryBreakdownText(statistics.styles));
    setLabelText(midisSummaryLabel_, summaryLabelText(statistics.midis),
                 summaryBreakdownText(statistics.midis));
}

void MainWindow::closeFile() {
    endReadWait();
    fileGoneText_.clear();
    openFile_->close(); // fileClosed() shows that no file is open
}

// The counterpart of fileLoaded(): puts the window back to its state without a file. Tool tips are
// renewed after the lists are reset, and shownFileChanged again goes out last.
void MainWindow::fileClosed() {
    updateHistoryActions();
    compareAction_->setEnabled(false);
    compareBackupAction_->setEnabled(false);
    setLabelText(fileNameLabel_, noFileText(), QString());
    setLabelText(stylesSummaryLabel_, noFileText(), QString());
    setLabelText(midisSummaryLabel_, noFileText(), QString());
    for (QPushButton* button : {relinkMidisButton_, relinkStylesButton_, equalizerButton_,
                                exportButton_, styleCopyingButton_}) {
        button->setEnabled(false);
    }
    styleCopyingButton_->setToolTip(QString());
    for (QComboBox* list : equalizerLists_) {
        list->setEnabled(false);
    }
    chosenEqualizer_ = EqualizerPositions();
    selectEqualizer(defaultEqualizerPositions());
    updateEqualizerToolTips();
    emit shownFileChanged();
}

void MainWindow::selectEqualizer(const EqualizerPositions& positions) {
    // What a load or Close selects is announced with shownFileChanged.
    const QScopedValueRollback<bool> selecting(selectingEqualizer_, true);
    // List i belongs to kEqBands[i]. Other methods find a list by bandIndex(), so the order of the
    // lists, of kEqBands and of bandIndex() must stay the same.
    for (std::size_t i = 0; i < equalizerLists_.size(); ++i) {
        // A byte that no entry encodes leaves its list without a selection.
        equalizerLists_[i]->setCurrentIndex(positions[kEqBands[i]].value_or(-1));
    }
}

// Lays the user's unsaved choices over the file's values, so that reading the file again does not
// lose them. If the file holds position 3 for a band and the user chose 5, the list shows 5; a
// band without a choice follows the file.
EqualizerPositions MainWindow::keptEqualizer() const {
    EqualizerPositions shown = data().equalizer;
    for (EqBand band : kEqBands) {
        // Tests whether there is a choice, not its value: position 0 counts as one.
        if (chosenEqualizer_[band]) {
            shown[band] = chosenEqualizer_[band];
        }
    }
    return shown;
}

void MainWindow::equalizerChosen(EqBand band) {
    const int index = equalizerLists_[bandIndex(band)]->currentIndex();
    // A list without a selection has index -1 and gives up its choice, so the next load shows the
    // file's value for that band.
    chosenEqualizer_[band] = index < 0 ? std::nullopt : std::optional<int>(index);
    updateEqualizerToolTips();
}

void MainWindow::updateEqualizerToolTips() {
    for (EqBand band : kEqBands) {
        QComboBox* list = equalizerLists_[bandIndex(band)];
        const int index = list->currentIndex();
        // A file value without an entry in the list is an empty optional and differs from any
        // chosen index. With 2 chosen for such a band the tool tip appears, and its text is made
        // from the byte itself.
        const bool differs = !upsFilePath().isEmpty() && index >= 0 &&
                             data().equalizer[band] != std::optional<int>(index);
        list->setToolTip(
            differs ? tr("Chosen: %1; memory %2 holds %3")
                          .arg(list->currentText(), QString::fromStdString(groupLabels()[0]),
                               equalizerValueText(band, data().equalizerBytes[bandIndex(band)]))
                    : QString());
    }
}

// Read from the lists, not from chosenEqualizer_, so positions that came from the file are
// included. A list without a selection gives an empty value for its band.
EditChoices MainWindow::editChoices() const {
    EditChoices choices;
    choices.newLinkCode = newLinkCode_;
    for (std::size_t i = 0; i < equalizerLists_.size(); ++i) {
        const int index = equalizerLists_[i]->currentIndex();
        choices.equalizer[kEqBands[i]] = index < 0 ? std::nullopt : std::optional<int>(index);
    }
    return choices;
}

void MainWindow::setLabelText(QLabel* label, const QString& text, const QString& toolTip) {
    label->setText(text);
    label->setToolTip(toolTip);
    // A label named by its caption is read with its text after the name; a
    // label read as its text (a summary) announces its new name itself.
    if (!label->accessibleName().isEmpty()) {
        label->setAccessibleDescription(text);
    }
    label->repaint(); // visible while the rest of the command runs
}

// --- The three edits --------------------------------------------------------

void MainWindow::saveEqualizerClicked() {
    // Goes through all bands before complaining, so that one message names every list without a
    // selection. The edit is made only when each band has a position.
    EqualizerPositions positions;
    QStringList unchosen;
    for (std::size_t i = 0; i < equalizerLists_.size(); ++i) {
        const int index = equalizerLists_[i]->currentIndex();
        if (index < 0) {
            unchosen << QString::fromStdString(equalizerBandCaption(kEqBands[i]));
        } else {
            positions[kEqBands[i]] = index;
        }
    }
    if (!unchosen.isEmpty()) {
        showFailure(tr("Please choose a setting in %1 first: the UPS file holds a "
                       "value there that the list has no entry for. Nothing was "
                       "written.")
                        .arg(joinedNames(unchosen, tr(" and "))));
        return;
    }
    runEdit(GlobalEdit::equalizer(positions));
}

void MainWindow::relinkClicked(GlobalEdit::Kind kind) {
    const GlobalEdit edit = kind == GlobalEdit::Kind::StyleRelink
                                ? GlobalEdit::styleRelink(newLinkCode_)
                                : GlobalEdit::midiRelink(newLinkCode_);
    // With drive folders for the target, first ask when files would be missing there.
    const auto listFile = driveFoldersFileOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    // The order of the tests matters: the question comes last, so it is not asked without a list
    // of drive folders or without an open file.
    if (listFile && !upsFilePath().isEmpty() &&
        !relinkMayGoAhead(platform_, this, edit, data().table, data().fileBytes, *listFile)) {
        return;
    }
    runEdit(edit);
}

void MainWindow::relinkStylesTo(LinkCode target) {
    // The target is not passed on: relinkClicked() takes it from newLinkCode_, so the option is
    // checked first, and the window then shows the code that is used.
    if (QAbstractButton* option = linkTargetGroup_->button(target)) {
        option->setChecked(true);
    }
    relinkClicked(GlobalEdit::Kind::StyleRelink);
}

void MainWindow::editSelection(GlobalEdit::Kind kind, const RecordSet& records) {
    if (upsFilePath().isEmpty()) {
        return;
    }
    // Read once and used for both the edit and the question, so the user agrees to the very values
    // that are written. The preview works on the bytes in memory and leaves the file alone.
    const EditChoices choices = editChoices();
    const std::optional<GlobalEdit> edit = selectionEdit(kind, choices, records);
    if (!edit) {
        return;
    }
    const SelectionQuestionText question =
        selectionQuestionText(*edit, choices, previewChanges(data().fileBytes, *edit));
    // The selection is made in the Memories window, so the question belongs in front of that one.
    // The cast gives both branches of the choice one type.
    QWidget* asker = memoriesWindow_ ? static_cast<QWidget*>(memoriesWindow_) : this;
    if (!platform_.askWithDetails(asker, question.text, question.details, changeCaption(),
                                  cancelCaption())) {
        return;
    }
    runEdit(*edit);
}

// Carries out a prepared edit: write, record the step, read the file again, report. The message
// comes after the read, so that the window behind it already shows the result.
void MainWindow::runEdit(const GlobalEdit& edit) {
    const auto change = changeFile([&](const EditOptions& options) {
        return applyEdit(toFsPath(upsFilePath()), edit, options).change;
    });
    if (!change) {
        return;
    }
    if (change->changes.empty()) {
        // Nothing was written: no step to undo, and the file is as loaded.
        showMessage(editDoneText(edit) + QLatin1Char(' ') + nothingNeededText());
        return;
    }
    openFile_->history().record(HistoryStep::of(editName(edit).toStdString(), *change));
    updateHistoryActions();
    loadUpsData();
    showMessage(editDoneText(edit));
}

// Runs `change` with backups, a waiting note and one treatment of errors. An empty result means
// that the file is gone, that the user declined to go on without a backup, or that the change
// failed; failures have been shown by then, so callers simply return. `change` may run twice, the
// second time without a backup, so a first call that throws must leave nothing behind that upsets
// the second.
std::optional<ChangeResult>
MainWindow::changeFile(const std::function<ChangeResult(const EditOptions&)>& change) {
    if (!openFile_->mayChange()) {
        // An edit asked for from another window: the file is not there.
        showFailure(fileGoneText_);
        return std::nullopt;
    }
    // Both objects last until the function returns, through the catch blocks too. Reads made there
    // still count as part of the change and leave the waiting note to it.
    const OpenFile::ChangeUnderWay changing(*openFile_);
    const WaitingShown waiting(*this);
    try {
        try {
            std::optional<BackupStore> store;
            try {
                store = BackupStore::forUser();
            } catch (const BackupStoreError& error) {
                // Turned into an UpsError so that a store that cannot be used meets the same
                // handler as a backup that fails during the change, including the question below
                // when its kind is NoBackup.
                throw UpsError(error.saying(Written::Nothing));
            }
            EditOptions options;
            // A pointer to the local store, which outlives the call of `change` below but not this
            // block. The result must not refer to it.
            options.backups = &*store;
            options.whileWaiting = [this] { showWaiting(); };
            return change(options);
        } catch (const UpsError& error) {
            if (error.kind() != UpsError::Kind::NoBackup) {
                // Goes on to the outer handlers, which read the file again and show the error.
                throw;
            }
            const QString question = textOf(error) + tr("\n\nChange the file without a backup?");
            if (!platform_.ask(this, question, withoutBackupCaption(), cancelCaption())) {
                return std::nullopt; // nothing was written: the window still shows the file
            }
        }
        // Reached only after the user agreed. The store is left out of these options; the waiting
        // note works as before.
        EditOptions withoutBackup;
        withoutBackup.whileWaiting = [this] { showWaiting(); };
        return change(withoutBackup);
    } catch (const UpsError& error) {
        // Show what the file now holds behind the message, or no file at all
        // when it can no longer be read.
        const QString path = upsFilePath();
        // Silent, because the error of the change is shown next and one message is enough. The
        // path was copied first, as this read may close the file.
        loadUpsData(/*reportFailure=*/false);
        // A restore is offered only where the file was partly written and the error names a copy
        // to put back. Other failures are just shown.
        if (error.written() == Written::Part && !error.args().copy.empty()) {
            offerCopyBack(path, error);
        } else {
            showFailure(textOf(error));
        }
    } catch (const std::exception& error) {
        loadUpsData(/*reportFailure=*/false);
        showFailure(textOf(error));
    }
    return std::nullopt;
}

void MainWindow::showWaiting() {
    // showWaiting() can run several times during one wait, as each retry of a busy file calls it.
    // Cursors are stacked, and hideWaiting() takes off one, so a second must not be added.
    if (!QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    waitingLabel_->setText(
        tr("Waiting for another program to finish changing %1...").arg(stripPath(upsFilePath())));
    // Sized before it is moved, since the centring uses the new width: a note 200 wide in a window
    // of 600 goes to x = 200.
    waitingLabel_->adjustSize();
    waitingLabel_->move((width() - waitingLabel_->width()) / 2,
                        (height() - waitingLabel_->height()) / 2);
    waitingLabel_->show();
    waitingLabel_->raise();
    // Painted now: the wait runs in this thread, and no input is taken
    // meanwhile, so that no second command starts inside the first.
    waitingLabel_->repaint();
}

void MainWindow::hideWaiting() {
    // endReadWait() calls this after ordinary reads too. The test keeps it from taking off a
    // cursor when no note was shown.
    if (waitingLabel_->isVisible()) {
        waitingLabel_->hide();
        QApplication::restoreOverrideCursor();
    }
}

// Offers to write back the copy named by a change that failed halfway. The path is passed in
// because the read after the failure may have closed the file.
void MainWindow::offerCopyBack(const QString& shownPath, const UpsError& error) {
    const QString question = textOf(error) + tr("\n\nRestore that copy now?");
    if (!platform_.ask(this, question, tr("Restore"), cancelCaption())) {
        return;
    }
    const auto path = toFsPath(shownPath);
    const std::filesystem::path copy = error.args().copy;
    try {
        const BackupStore store = BackupStore::forUser();
        EditOptions options;
        options.backups = &store;
        // The user asked for this copy: it is written whatever the file holds.
        restoreBackup(path, copy, options, RestoreCheck{nullptr, true});
    } catch (const std::exception& failed) {
        showFailure(textOf(failed));
        return;
    }
    // The damaged file could not be read and was closed, so it is opened anew; otherwise the open
    // one is read again.
    if (upsFilePath().isEmpty()) {
        openPath(shownPath);
    } else {
        loadUpsData();
    }
    showMessage(
        tr("%1 holds again what it held before the failed change.").arg(stripPath(shownPath)),
        MessageIcon::Information);
}

// --- Undo, redo and restore -------------------------------------------------

void MainWindow::updateHistoryActions() {
    // These actions are also added to the Memories, Compare and Drive Check windows, so their
    // state and text change there at the same moment. nextUndo() and nextRedo() are asked for a
    // name only where canUndo() or canRedo() says there is a step.
    undoAction_->setEnabled(openFile_->history().canUndo() && fileGoneText_.isEmpty());
    undoAction_->setText(
        openFile_->history().canUndo()
            ? tr("&Undo %1").arg(QString::fromStdString(openFile_->history().nextUndo().name))
            : tr("&Undo"));
    redoAction_->setEnabled(openFile_->history().canRedo() && fileGoneText_.isEmpty());
    redoAction_->setText(
        openFile_->history().canRedo()
            ? tr("&Redo %1").arg(QString::fromStdString(openFile_->history().nextRedo().name))
            : tr("&Redo"));
}

void MainWindow::undoClicked() {
    if (!openFile_->history().canUndo() || upsFilePath().isEmpty()) {
        return;
    }
    // Taken before the undo, which makes another step the next one.
    const QString name = QString::fromStdString(openFile_->history().nextUndo().name);
    const bool done = changeFile([&](const EditOptions& options) {
                          return openFile_->history().undo(toFsPath(upsFilePath()), options);
                      }).has_value();
    // Brought up to date after a failure as well, since the attempt may have ended with the file
    // read again or closed.
    updateHistoryActions();
    // Success is reported only when the file was both written and read back, so the message never
    // stands over a file that could not be shown.
    if (done && loadUpsData()) {
        reportTakenBack(tr("Undone"), name, tr("what it held before"));
    }
}

void MainWindow::redoClicked() {
    if (!openFile_->history().canRedo() || upsFilePath().isEmpty()) {
        return;
    }
    // As in undoClicked(), the name is read while its step is still the next one.
    const QString name = QString::fromStdString(openFile_->history().nextRedo().name);
    const bool done = changeFile([&](const EditOptions& options) {
                          return openFile_->history().redo(toFsPath(upsFilePath()), options);
                      }).has_value();
    updateHistoryActions();
    if (done && loadUpsData()) {
        reportTakenBack(tr("Redone"), name, tr("what the change wrote"));
    }
}

// Leads to one of two restores. A damaged or missing file goes to rescueFile(), which writes it
// whole without opening it first. A readable one is opened, unless it is open already, and goes to
// restoreOpenFile(), whose restore can be undone.
void MainWindow::restoreClicked() {
    QString path = upsFilePath();
    if (path.isEmpty()) {
        // No file open: the file to restore is chosen, also one that is
        // damaged or gone.
        const QString chosen = platform_.openFileName(
            this, upsFilter(), tr("Choose the file to restore"), OpenChoice::MayBeGone);
        if (chosen.isEmpty()) {
            return;
        }
        // Made absolute because it is compared as text with upsFilePath() below; a relative path
        // would look like another file.
        path = QFileInfo(chosen).absoluteFilePath();
    }
    // Asked for the open file too: it may have been damaged or removed since it was read.
    const FileCondition condition = conditionOf(toFsPath(path));
    if (condition == FileCondition::Damaged || condition == FileCondition::Missing) {
        rescueFile(path);
        return;
    }
    if (path != upsFilePath()) {
        openPath(path);
        if (upsFilePath() != path) {
            return; // it could not be opened: the reason was shown
        }
    }
    restoreOpenFile();
}

// Restores a file that cannot be opened as it is. It works on the path alone, without changeFile()
// and without a history step, and opens the file when the copy has been written.
void MainWindow::rescueFile(const QString& shownPath) {
    const auto path = toFsPath(shownPath);
    std::vector<BackupDescription> backups;
    QString folder;
    // Declared outside the try block because the rescue further down uses the same store again.
    std::optional<BackupStore> store;
    try {
        store = BackupStore::forUser();
        backups = describeBackups(*store, path);
        folder = QString::fromStdString(store->folderFor(path).u8string());
    } catch (const std::exception& error) {
        showFailure(textOf(error));
        return;
    }
    if (backups.empty()) {
        showMessage(tr("There are no backups of %1: there is nothing to restore.")
                        .arg(stripPath(shownPath)),
                    MessageIcon::Information);
        return;
    }
    RestoreDialog dialog(stripPath(shownPath), folder, std::move(backups), this);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenBackup()) {
        return;
    }
    try {
        // A damaged or missing file has no memories of its own to lose: it
        // is written whole from the copy, its damaged bytes saved first.
        try {
            rescueFromBackup(path, *store, dialog.chosenBackup(), false);
        } catch (const UpsError& error) {
            // The question below names the folder from values[0], so an error without values is
            // passed on like any other.
            if (error.id() != ErrorId::RescueFolderEmpty || error.args().values.empty()) {
                throw;
            }
            // Most often a disk that is not inserted, its mount point left.
            const QString question =
                tr("The folder %1 of %2 is empty: is the disk inserted and mounted "
                   "there?\n\nRestore the file into the empty folder all the same?")
                    .arg(QDir::toNativeSeparators(QString::fromStdString(error.args().values[0])),
                         stripPath(shownPath));
            if (!platform_.ask(this, question, tr("Restore"), cancelCaption())) {
                return;
            }
            // The second attempt differs in its last argument alone, which now accepts the empty
            // folder. If it fails as well, the outer handler shows why.
            rescueFromBackup(path, *store, dialog.chosenBackup(), true);
        }
    } catch (const std::exception& error) {
        showFailure(textOf(error));
        return;
    }
    openChosen(shownPath); // opened as any file is, without a second offer of a rescue
    // If the restored file did not open, its reason has been shown and upsFilePath() is not this
    // file, so no success is reported.
    if (upsFilePath() == QFileInfo(shownPath).absoluteFilePath()) {
        reportTakenBack(tr("Restored"), tr("the backup of %1").arg(dialog.chosenWhen()),
                        tr("what it held then"));
    }
}

// Fetches what a RestoreDialog for the open file needs. False means that there is nothing to
// choose from and that the user has been told why. `interrupted` may be null for a caller that
// does not need it.
bool MainWindow::openFileBackups(std::vector<BackupDescription>& backups, QString& folder,
                                 std::optional<InterruptedChange>* interrupted) {
    const auto path = toFsPath(upsFilePath());
    try {
        const BackupStore store = BackupStore::forUser();
        // One listing supplies both the entries and the interrupted change, so the two belong to
        // the same state of the store.
        const BackupList listed = store.listOfFile(path);
        backups = describeBackups(listed.entries);
        if (interrupted != nullptr) {
            *interrupted = listed.interrupted;
        }
        folder = QString::fromStdString(store.folderFor(path).u8string());
    } catch (const std::exception& error) {
        showFailure(textOf(error));
        return false;
    }
    if (backups.empty()) {
        showMessage(tr("There are no backups of %1 yet: the program saves one "
                       "before each change of the file.")
                        .arg(stripPath(upsFilePath())),
                    MessageIcon::Information);
        return false;
    }
    return true;
}

void MainWindow::restoreOpenFile() {
    const auto path = toFsPath(upsFilePath());
    std::vector<BackupDescription> backups;
    QString folder;
    std::optional<InterruptedChange> interrupted;
    if (!openFileBackups(backups, folder, &interrupted)) {
        return;
    }
    RestoreDialog dialog(*openFile_, folder, std::move(backups), this);
    // Shown as a note inside the dialog, where the copy can be chosen, and not as a message before
    // it.
    if (interrupted) {
        dialog.addNote(errorText(interruptedChangeNote(path, *interrupted)));
    }
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenBackup()) {
        return;
    }
    const auto backup = *dialog.chosenBackup();
    // Another file's copy (another disk of the same name, or the file was
    // changed elsewhere) replaces memories it was not taken from: asked first.
    const bool force = !dialog.chosenIsOwn();
    if (force && !platform_.ask(
                     this, errorText(UpsError(ErrorId::OtherMemories, {displayName(path), {}, {}})),
                     tr("Yes"), tr("No"))) {
        return;
    }
    // `force` is true here only after the user's Yes above; a copy of the file's own is restored
    // with it false.
    const auto change = changeFile([&](const EditOptions& options) {
        return restoreBackup(path, backup, options, RestoreCheck{nullptr, force});
    });
    if (!change) {
        return;
    }
    // Recorded like an edit, so Undo can take the restore back.
    openFile_->history().record(HistoryStep::of(restoreName().toStdString(), *change));
    updateHistoryActions();
    loadUpsData();
    reportTakenBack(tr("Restored"), tr("the backup of %1").arg(dialog.chosenWhen()),
                    tr("what it held then"));
}

void MainWindow::compareClicked() {
    const QString other = platform_.openFileName(
        this, upsFilter(), tr("Compare %1 with").arg(stripPath(upsFilePath())));
    if (!other.isEmpty()) {
        openCompare(toFsPath(other));
    }
}

void MainWindow::compareBackupClicked() {
    if (upsFilePath().isEmpty()) {
        return;
    }
    std::vector<BackupDescription> backups;
    QString folder;
    if (!openFileBackups(backups, folder)) {
        return;
    }
    RestoreDialog dialog(*openFile_, folder, std::move(backups), this);
    // The dialog is the one used for restoring, with its title and button renamed. The chosen
    // backup is handed to the comparison and not written anywhere.
    dialog.offerFor(tr("Compare with backup"), tr("Compare"));
    if (dialog.exec() == QDialog::Accepted && dialog.chosenBackup()) {
        openCompare(*dialog.chosenBackup());
    }
}

// Makes the window at the first comparison and uses it again for later ones. It is given a
// function for taking values over, so its changes of the open file go through changeFile() here,
// with backup, history and reading again.
void MainWindow::openCompare(const std::filesystem::path& other) {
    if (upsFilePath().isEmpty()) {
        return;
    }
    if (!compareWindow_) {
        compareWindow_ = new CompareWindow(
            platform_, *openFile_,
            [this](const TakeOverRequest& request, const std::vector<std::uint8_t>& compared) {
                return takeOverIntoOpenFile(request, compared);
            },
            this);
        // Undo and Redo of the file reach it from the window that compares it too.
        compareWindow_->addActions({undoAction_, redoAction_});
    }
    compareWindow_->compareWith(other);
    compareWindow_->show();
    keepOnScreen(*compareWindow_);
    compareWindow_->raise();
    compareWindow_->activateWindow();
}

bool MainWindow::takeOverIntoOpenFile(const TakeOverRequest& request,
                                      const std::vector<std::uint8_t>& comparedSource) {
    if (!compareWindow_ || upsFilePath().isEmpty()) {
        return false;
    }
    const std::filesystem::path source = compareWindow_->fileB();
    // Filled inside the change, because the fields taken over are known only from its outcome. It
    // is read below only when the change succeeded.
    QString name;
    const auto change = changeFile([&](const EditOptions& options) {
        // Gets the source file as well as the bytes that were compared, so it has both what the
        // user saw and what the file holds now.
        TakeOverOutcome outcome =
            takeOver(toFsPath(upsFilePath()), source, comparedSource, request, options);
        name = takeOverNameText(request.sourceName, outcome.fields);
        return outcome.change;
    });
    if (!change) {
        return false;
    }
    openFile_->history().record(HistoryStep::of(name.toStdString(), *change));
    updateHistoryActions();
    loadUpsData();
    showMessage(name + QLatin1Char('.'), MessageIcon::Information);
    return true;
}

// --- The other windows and the export ---------------------------------------

void MainWindow::styleCopyingClicked() {
    CpyForm dialog(data().table, platform_, this);
    dialog.exec();
}

void MainWindow::exportClicked() {
    const std::filesystem::path path = chooseWorkbookPath();
    if (path.empty()) {
        return;
    }
    try {
        // The open file's own path goes along with the target, so the export knows which file it
        // must not be confused with.
        exportWorkbook(data(), path, toFsPath(upsFilePath()));
    } catch (const ExportError& error) {
        showFailure(textOf(error));
        return;
    } catch (const std::exception& error) {
        // Any other error carries a text that need not mention the workbook, so its path is put in
        // front. ExportError has to be caught before this more general handler, which would take
        // it too.
        showFailure(tr("Cannot write %1: %2")
                        .arg(QDir::toNativeSeparators(QString::fromStdU16String(path.u16string())),
                             textOf(error)));
        return;
    }
    // Remembered only after a successful export, so a failed one does not move the folder offered
    // next time.
    programSettings().setValue(
        settingsKey::kExportFolder,
        QFileInfo(QString::fromStdU16String(path.u16string())).absolutePath());
    showMessage(fileCreatedText());
}

// Asks until a name is accepted or the dialog is cancelled, which gives an empty path. A refused
// name leads to a message and another round.
std::filesystem::path MainWindow::chooseWorkbookPath() {
    // The dialog shows the folder of the last export; after a name it
    // refuses, the folder of that name.
    QString folder = programSettings().value(settingsKey::kExportFolder).toString();
    for (;;) {
        const QString chosen =
            platform_.saveFileName(this, tr("Microsoft Excel-file (*.xlsx)"), folder);
        if (chosen.isEmpty()) {
            return {};
        }
        try {
            // The UPS file named as the workbook is the worse slip, so it is
            // refused before the extension is.
            requireNoUpsFileAt(toFsPath(chosen), toFsPath(upsFilePath()), kWorkbookRefusal);
            const std::filesystem::path path = workbookPathFor(toFsPath(chosen));
            // Checked again because the path may have changed: "songs" can become "songs.xlsx",
            // and the first check looked only at the name as typed.
            requireNoUpsFileAt(path, toFsPath(upsFilePath()), kWorkbookRefusal);
            return path;
        } catch (const WorkbookNameError& error) {
            showFailure(textOf(error) + tr("; give the file the extension .xlsx, or none to have "
                                           "it added."));
        } catch (const ExportError& error) {
            showFailure(textOf(error));
        } catch (const UpsFileTargetError& error) {
            showFailure(textOf(error));
        }
        folder = QFileInfo(chosen).absolutePath();
    }
}

// Built from the data at the moment of the call. The printing objects hold a function that calls
// this, not a finished list, so they print the file that is open at that time.
SetListJob MainWindow::setListJob(const SetListChoice& choice) const {
    const QString name = stripPath(upsFilePath());
    const QString date = SetListPrinting::printedDate();
    return SetListJob{translatedSetList(setListOf(data(), choice), name, date, choice),
                      upsFilePath()};
}

void MainWindow::buildPrintEntries(QMenu* file) {
    printing_ = new SetListPrinting(platform_, this, [this] { return setListJob({}); });
    file->addActions(printing_->actions());
    connect(this, &MainWindow::shownFileChanged, printing_,
            [this] { printing_->setAvailable(!upsFilePath().isEmpty()); });
}

void MainWindow::buildMemoriesPrintEntries() {
    // Belongs to the Memories window and prints the choice made there, where the main window's own
    // entries use a default choice.
    auto* printing = new SetListPrinting(platform_, memoriesWindow_, [this] {
        return setListJob(memoriesWindow_->printedChoice());
    });
    QMenu* file = memoriesWindow_->menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("memoriesFileMenu"));
    file->addActions(printing->actions());
    openMenuBarWithF10(*memoriesWindow_);
    const auto follow = [this, printing] { printing->setAvailable(!upsFilePath().isEmpty()); };
    // Called once by hand: the window is often made when a file is already open, and the signal
    // for that file has passed.
    follow();
    connect(this, &MainWindow::shownFileChanged, printing, follow);
}

// Makes the window at the first call, and later just shows it again. Connections, print entries
// and the first position are settled before show(); keepOnScreen() follows it.
void MainWindow::memoriesClicked() {
    if (!memoriesWindow_) {
        memoriesWindow_ = new MemoriesWindow(
            *openFile_, [this] { return editChoices(); }, this);
        // Undo and Redo of the file reach it from the window that shows it too.
        memoriesWindow_->addActions({undoAction_, redoAction_});
        connect(memoriesWindow_, &MemoriesWindow::selectionEditRequested, this,
                &MainWindow::editSelection);
        buildMemoriesPrintEntries();
        // The first time, where it leaves the controls that drive its
        // preview in sight; later where the user left it.
        if (!memoriesWindow_->remembersGeometry()) {
            placeClearOf(*memoriesWindow_, *this, controlsArea(), memoriesWindow_->usefulSize(),
                         MemoriesWindow::sideWidth());
        }
    }
    memoriesWindow_->show(); // shows what the open file holds now
    keepOnScreen(*memoriesWindow_);
    memoriesWindow_->raise();
    memoriesWindow_->activateWindow();
}

// The area of the two frames together, in this window's coordinates. They lie inside the client
// widget, so their positions have to be mapped. A frame that is not found adds nothing, and
// without either the result is an empty rect.
QRect MainWindow::controlsArea() const {
    QRect area;
    for (const char* name : {"Frame1", "Frame6"}) {
        if (const auto* frame = findChild<QGroupBox*>(QLatin1String(name))) {
            area |= QRect(frame->mapTo(this, QPoint(0, 0)), frame->size());
        }
    }
    return area;
}

void MainWindow::followChoices() {
    // A window that was never opened is passed over. It misses nothing: it gets the choices when
    // it is made or shown.
    if (memoriesWindow_) {
        memoriesWindow_->choicesChanged();
    }
    if (driveCheckWindow_) {
        driveCheckWindow_->followTarget(newLinkCode_);
    }
}

// Needs a place for the list of drive folders, which is worked out from the environment. Without
// one the reason is shown, no window is made, and the next click tries again.
void MainWindow::driveCheckClicked() {
    if (!driveCheckWindow_) {
        const auto listFile =
            driveFoldersFileOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
        if (!listFile) {
            showFailure(errorText(DriveError(ErrorId::NoDriveListFolder, {})));
            return;
        }
        driveCheckWindow_ = new DriveCheckWindow(platform_, *openFile_, *listFile, this);
        driveCheckWindow_->addActions({undoAction_, redoAction_});
        connect(driveCheckWindow_, &DriveCheckWindow::relinkStylesRequested, this,
                &MainWindow::relinkStylesTo);
    }
    // Checks the open file now: at once when it is shown already, else as it is shown.
    driveCheckWindow_->followTarget(newLinkCode_);
    driveCheckWindow_->show();
    keepOnScreen(*driveCheckWindow_);
    driveCheckWindow_->raise();
    driveCheckWindow_->activateWindow();
}

void MainWindow::libraryClicked() {
    if (!libraryWindow_) {
        // Kept outside the try block, as the notice about a repair can be shown only once the
        // window exists.
        std::optional<Error> repaired;
        try {
            const std::filesystem::path file = library::userLibraryFile();
            std::optional<library::Database> opened(library::Database::open(file));
            // Gets the optional itself and may put another database into it. It has to hold one on
            // return, because the next line moves its contents out.
            repaired = library::checkAtOpen(opened);
            // The database and the actions are stored before the window is made, which is given
            // both. If one of these steps fails no window is made, and a later click starts again
            // from the beginning.
            library_ = std::make_unique<library::Database>(std::move(*opened));
            libraryActions_ = std::make_unique<ProgramLibraryActions>(file, driveFoldersFile(),
                                                                      library::volumeNamesFile());
        } catch (const Error& error) {
            showFailure(errorText(error));
            return;
        }
        libraryWindow_ = new LibraryWindow(platform_, *library_, libraryActions_.get(), this);
        if (repaired) {
            libraryWindow_->showNotice(errorText(*repaired));
        }
        connect(libraryWindow_, &LibraryWindow::openRequested, this, &MainWindow::openPath);
        connect(libraryWindow_, &LibraryWindow::compareRequested, this,
                [this](const QString& first, const QString& second) {
                    openPath(first);
                    // Compares only when the first file is really the open one, as openPath() may
                    // have failed. QFileInfo compares locations, so another spelling of the same
                    // path still matches.
                    if (!upsFilePath().isEmpty() && QFileInfo(upsFilePath()) == QFileInfo(first)) {
                        openCompare(toFsPath(second));
                    }
                });
        connect(libraryWindow_, &LibraryWindow::memoryRequested, this, &MainWindow::openMemory);
    }
    libraryWindow_->show();
    keepOnScreen(*libraryWindow_);
    libraryWindow_->raise();
    libraryWindow_->activateWindow();
}

void MainWindow::openMemory(const QString& path, int record) {
    openPath(path);
    if (!upsFilePath().isEmpty() && QFileInfo(upsFilePath()) == QFileInfo(path)) {
        // Makes the Memories window if there is none yet, so the pointer on the next line is
        // valid.
        memoriesClicked();
        memoriesWindow_->selectMemory(record);
    }
}

void MainWindow::helpClicked() {
    showHelpWindow(this);
}

void MainWindow::aboutClicked() {
    showAboutWindow(this);
}

void MainWindow::showMessage(const QString& text, MessageIcon icon) {
    platform_.showMessage(this, text, icon);
}

void MainWindow::reportTakenBack(const QString& what, const QString& change, const QString& holds) {
    // One arg() call fills in the four texts together, so a "%1" in a file name is left alone. An
    // undo reads, for example, "Undone: NAME. FILE holds again what it held before."
    showMessage(tr("%1: %2. %3 holds again %4.").arg(what, change, stripPath(upsFilePath()), holds),
                MessageIcon::Information);
}

// --- Drag and drop ----------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that is not accepted here is not followed by a dropEvent(), so two files at once, or
    // a link to a web page, are turned away before the drop.
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    // The path is a string of its own by now, and the timer's function copies it: the event's data
    // must not be used after the event.
    event->acceptProposedAction();
    // Opened once the drop has finished, so that the program the file came
    // from is not kept waiting behind a message box.
    QTimer::singleShot(0, this, [this, path] { openPath(path); });
}

} // namespace relinkor::ui
