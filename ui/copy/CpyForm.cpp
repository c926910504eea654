#include "ui/copy/CpyForm.h"

#include "core/view/PrintableText.h"
#include "ui/layout/CaptionFit.h"
#include "ui/layout/ScaleToFit.h"
#include "ui/look/Accessibility.h"
#include "ui/look/EnterPresses.h"
#include "ui/look/WindowPlacement.h"
#include "ui/look/WindowStyle.h"
#include "ui/platform/PathConversion.h"
#include "ui/translation/ErrorTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <filesystem>

namespace relinkor::ui {

namespace {

// The dialog's design, in 1/1440 inch; 15 units make one pixel at scale 1.
constexpr int kClientWidth = 5310;
constexpr int kClientHeight = 2550;

// The progress of a run stands in the row of Label1, right of it.
constexpr int kProgressLeft = 3240;
constexpr int kProgressWidth = 1935;

// The layout grows at most to this factor to make room for the captions.
constexpr double kLargestScale = 4.0;

const QColor kCopyButtonFace(0, 192, 0);

/// Restores the normal cursor when a copy run ends, however it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CpyForm::CpyForm(const PerformanceTable& table, PlatformTools& platform, QWidget* parent)
    : QDialog(parent), table_(table), platform_(platform) {
    setObjectName(QStringLiteral("CpyForm"));
    setWindowTitle(tr("Copy Disk Link Styles"));
    // A fixed dialog border with a close box only; as a dialog it has no
    // taskbar entry of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    buildControls();
    // Enter presses the focused button; none is the default.
    pressFocusedButtonWithEnter(*this);
    fitLayoutToFont();
    resetToStartState();
}

void CpyForm::buildControls() {
    styleSetsFrame_ = new QGroupBox(tr("Styles to be copied"), this);
    styleSetsFrame_->setObjectName(QStringLiteral("Frame1"));
    styleSetsFrame_->setAccessibleName(styleSetsFrame_->title());
    layout_.place(styleSetsFrame_, 240, 240, 3375, 1215);

    diskLinkStylesBox_ = new QCheckBox(tr("111 Disk Link Styles"), styleSetsFrame_);
    diskLinkStylesBox_->setObjectName(QStringLiteral("Check1"));
    layout_.place(diskLinkStylesBox_, 360, 360, 2055, 255);

    performanceStylesBox_ = new QCheckBox(tr("Performance Link Styles"), styleSetsFrame_);
    performanceStylesBox_->setObjectName(QStringLiteral("Check2"));
    layout_.place(performanceStylesBox_, 360, 720, 2175, 255);

    copyButton_ = addButton(this, "cpyStyles", tr("Copy"), tr("Copy Styles"));
    WindowStyle::setFace(copyButton_, kCopyButtonFace);
    layout_.place(copyButton_, 4080, 480, 735, 375);

    closeButton_ = addButton(this, "Close", tr("Close"), QString());
    layout_.place(closeButton_, 4080, 960, 735, 375);

    foldersCaption_ = new QLabel(tr("Styles input/output directories:"), this);
    foldersCaption_->setObjectName(QStringLiteral("Label1"));
    layout_.place(foldersCaption_, 840, 1545, 2295, 255);

    copyProgress_ = new QProgressBar(this);
    copyProgress_->setObjectName(QStringLiteral("copyProgress"));
    copyProgress_->setAccessibleName(tr("Copy progress"));
    copyProgress_->setTextVisible(true);
    copyProgress_->setAlignment(Qt::AlignCenter);
    copyProgress_->hide();
    layout_.place(copyProgress_, kProgressLeft, 1545, kProgressWidth, 255);

    fromFolderButton_ = addButton(this, "fromDir", tr("From:"),
                                  tr("Select the directory where Styles are copied from"));
    layout_.place(fromFolderButton_, 240, 1800, 545, 255);

    fromFolderLabel_ = new QLabel(this);
    fromFolderLabel_->setObjectName(QStringLiteral("inDir"));
    fromFolderLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    layout_.place(fromFolderLabel_, 840, 1800, 4335, 255);

    toFolderButton_ =
        addButton(this, "toDir", tr("To:"), tr("Select the directory where Styles are copied to"));
    layout_.place(toFolderButton_, 240, 2160, 545, 255);

    toFolderLabel_ = new QLabel(this);
    toFolderLabel_->setObjectName(QStringLiteral("outDir"));
    toFolderLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    layout_.place(toFolderLabel_, 840, 2160, 4335, 255);

    for (QLabel* folder : {fromFolderLabel_, toFolderLabel_}) {
        folder->setTextFormat(Qt::PlainText);
        folder->setIndent(2);
    }
    // Each folder is read by the caption of the button that chooses it.
    labelFieldWith(fromFolderLabel_, fromFolderButton_);
    labelFieldWith(toFolderLabel_, toFolderButton_);

    connect(diskLinkStylesBox_, &QCheckBox::clicked, this, &CpyForm::applyCopyButtonRule);
    connect(performanceStylesBox_, &QCheckBox::clicked, this, &CpyForm::applyCopyButtonRule);
    connect(fromFolderButton_, &QPushButton::clicked, this, &CpyForm::fromDirClicked);
    connect(toFolderButton_, &QPushButton::clicked, this, &CpyForm::toDirClicked);
    connect(copyButton_, &QPushButton::clicked, this, &CpyForm::cpyStylesClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    // In reading order: the folders first, then what to copy, then the buttons.
    setTabOrder(fromFolderButton_, toFolderButton_);
    setTabOrder(toFolderButton_, diskLinkStylesBox_);
    setTabOrder(diskLinkStylesBox_, performanceStylesBox_);
    setTabOrder(performanceStylesBox_, copyButton_);
    setTabOrder(copyButton_, closeButton_);
}

QPushButton* CpyForm::addButton(QWidget* parent, const char* name, const QString& caption,
                                const QString& toolTip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    // Enter must not start a copy by itself: no button is the default (Enter
    // presses only the focused one, pressFocusedButtonWithEnter).
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void CpyForm::applyLayout(double scale) {
    style_->setScale(scale);
    layout_.apply(scale);
    setFixedSize(UnitLayout::toPixels(QSize(kClientWidth, kClientHeight), scale));
}

void CpyForm::fitLayoutToFont() {
    style_ = new WindowStyle(this);
    style_->applyTo(*this);
    ensurePolished();
    for (QWidget* control : findChildren<QWidget*>()) {
        control->ensurePolished();
    }
    // The widest text the progress bar shows, so that a run never clips it.
    copyProgress_->setFormat(tr("%1 of %1").arg(layout::kRecordCount));
    scale_ = scaleToFit(
        [this](double scale) {
            applyLayout(scale);
            return clippedCaptions(*this).isEmpty();
        },
        kLargestScale);
    applyLayout(scale_);
}

void CpyForm::resetToStartState() {
    diskLinkStylesBox_->setChecked(false);
    performanceStylesBox_->setChecked(false);
    fromFolderLabel_->clear();
    fromFolderLabel_->setToolTip(QString());
    fromFolderLabel_->setAccessibleDescription(QString());
    toFolderLabel_->clear();
    toFolderLabel_->setToolTip(QString());
    toFolderLabel_->setAccessibleDescription(QString());
    fromFolder_.clear();
    toFolder_.clear();
    copyButton_->setEnabled(false);
    copyProgress_->hide();
}

void CpyForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        resetToStartState(); // each opening starts afresh
        if (!placed_) {
            // Over the window it was opened from, on that window's screen.
            placeOver(*this, parentWidget());
            placed_ = true;
        }
    }
    QDialog::showEvent(event);
}

// --- Folders ------------------------------------------------------------------

QString CpyForm::chooseFolder(const QString& current) {
    const QString chosen = platform_.existingFolder(this, folderBrowserTitle());
    return chosen.isEmpty() ? current : chosen;
}

void CpyForm::fromDirClicked() {
    fromFolder_ = chooseFolder(fromFolder_);
    showFolder(fromFolderLabel_, fromFolder_);
    applyCopyButtonRule();
}

void CpyForm::toDirClicked() {
    toFolder_ = chooseFolder(toFolder_);
    showFolder(toFolderLabel_, toFolder_);
    applyCopyButtonRule();
}

void CpyForm::showFolder(QLabel* label, const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    // A long path keeps its beginning and its end; the whole is the tooltip.
    const int room = label->contentsRect().width() - 2 * label->indent();
    label->setText(label->fontMetrics().elidedText(shown, Qt::ElideMiddle, room));
    label->setToolTip(shown);
    label->setAccessibleDescription(shown);
}

void CpyForm::applyCopyButtonRule() {
    copyButton_->setEnabled(
        !toFolder_.isEmpty() && !fromFolder_.isEmpty() &&
        (diskLinkStylesBox_->isChecked() || performanceStylesBox_->isChecked()));
}

// --- Copying ------------------------------------------------------------------

void CpyForm::cpyStylesClicked() {
    try {
        requireTwoFolders(toFsPath(fromFolder_), toFsPath(toFolder_));
    } catch (const StyleCopyError& error) {
        platform_.showMessage(this, errorText(error), MessageIcon::Warning);
        return;
    }
    if (diskLinkStylesBox_->isChecked()) {
        copySet(StyleSet::DiskLinkStyles);
    }
    if (performanceStylesBox_->isChecked()) {
        copySet(StyleSet::PerformanceLinkStyles);
    }
    copyProgress_->hide();
}

void CpyForm::copySet(StyleSet set) {
    StyleCopyResult result;
    {
        const WaitCursor waiting;
        showProgress(0, styleFileNames(table_, set).size());
        copyProgress_->show();
        copyProgress_->repaint();
        result = copyStyleSet(
            table_, set, toFsPath(fromFolder_), toFsPath(toFolder_),
            [this](const StyleCopyStep& step) { showProgress(step.number, step.total); });
    }
    const QString message = resultText(set, result);
    if (result.notCopiedNames.empty()) {
        platform_.showMessage(this, message);
        return;
    }
    platform_.showMessageWithDetails(
        this, message, detailsText(set, tallyStyleFiles(styleFileNames(table_, set), result)));
}

/// Behind the details button: how many files were copied, then each file
/// not copied, once, with how many entries need it, one a line. A line break
/// or other control character in a stored name is shown as U+FFFD, so that
/// it cannot split or hide a name.
QString CpyForm::detailsText(StyleSet set, const StyleFileTally& tally) {
    const bool entries = set == StyleSet::DiskLinkStyles;
    QStringList lines;
    lines << (tally.filesCopied == 1
                  ? tr("1 file copied.")
                  : tr("%n files copied.", nullptr, static_cast<int>(tally.filesCopied)));
    lines << tr("Not copied:");
    for (const auto& [name, needed] : tally.notCopied) {
        const int n = static_cast<int>(needed);
        const QString line =
            entries ? (needed == 1 ? tr("%1 (needed by 1 Disk Link Style)")
                                   : tr("%1 (needed by %n Disk Link Styles)", nullptr, n))
                    : (needed == 1 ? tr("%1 (needed by 1 memory)")
                                   : tr("%1 (needed by %n memories)", nullptr, n));
        lines << line.arg(QString::fromStdString(printableText(name)));
    }
    return lines.join(QLatin1Char('\n'));
}

/// The message after a copy: "All Disk Link Styles copied!", or the count of
/// the files not copied, "3 Disk Link Styles NOT copied".
QString CpyForm::resultText(StyleSet set, const StyleCopyResult& result) {
    const int notCopied = static_cast<int>(result.notCopied);
    if (set == StyleSet::DiskLinkStyles) {
        return notCopied == 0 ? tr("All Disk Link Styles copied!")
                              : tr("%n Disk Link Styles NOT copied", nullptr, notCopied);
    }
    return notCopied == 0 ? tr("All Performance Link Styles in UPS copied!")
                          : tr("%n Performance Link Styles NOT copied", nullptr, notCopied);
}

void CpyForm::showProgress(std::size_t done, std::size_t total) {
    // A range of 0 to 0 would make the bar a busy indicator.
    copyProgress_->setRange(0, total == 0 ? 1 : static_cast<int>(total));
    copyProgress_->setValue(total == 0 ? 1 : static_cast<int>(done));
    copyProgress_->setFormat(tr("%1 of %2").arg(done).arg(total));
    // Painted at once: the run holds the event loop until it ends.
    copyProgress_->repaint();
}

} // namespace relinkor::ui
