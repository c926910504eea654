// The main window's controls, menu and tab order, and the scale that makes
// every caption fit the default font. Positions are in 1/1440 inch.

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/format/UpsLayout.h"
#include "core/view/LinkSummary.h"
#include "ui/layout/CaptionFit.h"
#include "ui/layout/ElidedLabel.h"
#include "ui/layout/ScaleToFit.h"
#include "ui/look/Accessibility.h"
#include "ui/look/MenuBarKey.h"
#include "ui/look/WindowStyle.h"
#include "ui/main/MainWindow.h"
#include "ui/main/WrapButton.h"
#include "ui/translation/LinkTexts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace relinkor::ui {

namespace {

constexpr int kClientWidth = 8565;
constexpr int kClientHeight = 3045;
/// The frames of the link options and of the equalizer lists.
constexpr int kOptionFrameWidth = 3495;
constexpr int kOptionFrameHeight = 1215;
constexpr int kEqualizerFrameWidth = 4575;
constexpr int kEqualizerFrameHeight = 1095;

const QColor kEtchShadow(128, 128, 128);
const QColor kEtchLight(255, 255, 255);
const QColor kLabelBackground(0, 0, 0);
const QColor kFileNameText(0, 255, 0);
const QColor kSummaryText(255, 255, 0);
const QColor kListBackground(0, 0, 0);
const QColor kListText(0, 255, 255);
// 4.7 : 1 on the black list: a disabled list stays readable.
const QColor kListTextDisabled(0, 133, 133);
const QColor kDialogButton(192, 192, 192);
const QColor kExecuteButton(0, 192, 0);

// The layout grows at most to this factor to make room for the captions.
constexpr double kLargestScale = 3.0;

QGroupBox* makeFrame(const char* name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    // Read by its own caption, not by the caption of the frame around it.
    frame->setAccessibleName(caption);
    return frame;
}

QFrame* makeLine(const char* name, const QColor& colour, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colour);
    line->setPalette(colours);
    line->setAutoFillBackground(true);
    announceAsSeparator(line);
    return line;
}

/// A label in a frame, read by the frame's caption (`readAs`): it shows a
/// value that the caption names.
ElidedLabel* makeBoxLabel(const char* name, const QColor& textColour, const QString& readAs,
                          QWidget* parent) {
    auto* label = new ElidedLabel(MainWindow::noFileText(), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(readAs);
    label->setAccessibleDescription(label->text());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, kLabelBackground);
    colours.setColor(QPalette::WindowText, textColour);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label;
}

/// A link summary: read as its text, which it announces as its new name
/// when it changes, and described as what it is (`what`).
ElidedLabel* makeSummaryLabel(const char* name, const QString& what, QWidget* parent) {
    ElidedLabel* label = makeBoxLabel(name, kSummaryText, QString(), parent);
    label->setAccessibleDescription(what);
    return label;
}

WrapButton* makeButton(const char* name, const QString& caption, const QColor& colour,
                       const QString& toolTip, QWidget* parent) {
    auto* button = new WrapButton(caption, colour, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    button->setEnabled(false);
    return button;
}

void colourList(QComboBox* list) {
    QPalette colours = list->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window}) {
        colours.setColor(role, kListBackground);
    }
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText}) {
        colours.setColor(role, kListText);
        colours.setColor(QPalette::Disabled, role, kListTextDisabled);
    }
    // The entry under the pointer as the closed list, in reverse.
    colours.setColor(QPalette::Highlight, kListText);
    colours.setColor(QPalette::HighlightedText, kListBackground);
    list->setPalette(colours);
    // The list drops down in the same colours as it shows when closed.
    list->setItemDelegate(new QStyledItemDelegate(list));
    list->view()->setPalette(colours);
}

QAction* addEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setMenuRole(QAction::NoRole);
    return action;
}

/// The platform's keys for `standard`, and `also` after them.
QList<QKeySequence> withKeys(QKeySequence::StandardKey standard, const QList<QKeySequence>& also) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : also) {
        if (!keys.contains(key)) {
            keys << key;
        }
    }
    return keys;
}

/// The widest texts a summary label can show: every target at the largest count.
QStringList longestSummaryTexts() {
    QStringList texts;
    LinkTally tally;
    for (int record = 0; record < static_cast<int>(layout::kRecordCount); ++record) {
        tally.add(link::kFloppy);
    }
    for (LinkCode code :
         {LinkCode{0}, link::kZip, link::kMixed, link::kInternalStyle, link::kFloppy}) {
        tally.summaryCode = code;
        texts << summaryLabelText(tally);
    }
    return texts;
}

} // namespace

void MainWindow::buildMenu() {
    // Every menu and entry has an access key; the common commands have the
    // platform's standard shortcuts as well (Ctrl+O, Ctrl+Q, F1, Ctrl+Z).
    // F10 opens the first menu.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("Filer"));
    QAction* open = addEntry(file, "Open", tr("&Open..."));
    open->setShortcuts(withKeys(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}));
    connect(open, &QAction::triggered, this, &MainWindow::openClicked);
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("OpenRecent"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("OpenRecentMenu"));
    updateRecentMenu();
    connect(addEntry(file, "Close", tr("&Close")), &QAction::triggered, this,
            &MainWindow::closeFile);
    restoreAction_ = addEntry(file, "Restore", restoreCaption());
    connect(restoreAction_, &QAction::triggered, this, &MainWindow::restoreClicked);
    compareAction_ = addEntry(file, "Compare", compareCaption());
    connect(compareAction_, &QAction::triggered, this, &MainWindow::compareClicked);
    compareBackupAction_ = addEntry(file, "CompareBackup", compareBackupCaption());
    connect(compareBackupAction_, &QAction::triggered, this, &MainWindow::compareBackupClicked);
    for (QAction* action : {compareAction_, compareBackupAction_}) {
        action->setEnabled(false); // while no file is open
    }
    buildPrintEntries(file);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    // Exit closes this window only, by its shortcut too; the help and About
    // windows stay until they are closed.
    QAction* exit = addEntry(file, "Exit", tr("E&xit"));
    exit->setShortcuts(withKeys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // Undo and redo of the changes made to the open file; their captions
    // name the change (updateHistoryActions).
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit"));
    undoAction_ = addEntry(edit, "Undo", tr("&Undo"));
    undoAction_->setShortcuts(withKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    connect(undoAction_, &QAction::triggered, this, &MainWindow::undoClicked);
    redoAction_ = addEntry(edit, "Redo", tr("&Redo"));
    redoAction_->setShortcuts(
        withKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    connect(redoAction_, &QAction::triggered, this, &MainWindow::redoClicked);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction* helpEntry = addEntry(help, "OpenFrmHelp", tr("RLK &Help"));
    helpEntry->setShortcuts(withKeys(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)}));
    connect(helpEntry, &QAction::triggered, this, &MainWindow::helpClicked);
    connect(addEntry(help, "About", tr("&About RLK...")), &QAction::triggered, this,
            &MainWindow::aboutClicked);
    buildViewMenu(help);
    openMenuBarWithF10(*this);
}

void MainWindow::buildViewMenu(QMenu* before) {
    // Always just before Help, whatever menus come between File and Help.
    auto* view = new QMenu(tr("&View"), menuBar());
    view->setObjectName(QStringLiteral("View"));
    menuBar()->insertMenu(before->menuAction(), view);
    QAction* memories = addEntry(view, "OpenFrmMemories", tr("Performance &Memories..."));
    memories->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(memories, &QAction::triggered, this, &MainWindow::memoriesClicked);
    QAction* driveCheck = addEntry(view, "OpenFrmDriveCheck", tr("&Drive Check..."));
    connect(driveCheck, &QAction::triggered, this, &MainWindow::driveCheckClicked);
    QAction* library = addEntry(view, "OpenFrmLibrary", tr("&Library..."));
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(library, &QAction::triggered, this, &MainWindow::libraryClicked);
}

void MainWindow::buildControls(QWidget* client) {
    layout_.placeLine(makeLine("Line1", kEtchShadow, client), 0, 8520, 0, 1);
    layout_.placeLine(makeLine("Line2", kEtchLight, client), 0, 8520, 15, 2);

    QGroupBox* frame2 = makeFrame("Frame2", tr("Zarnu UPS file"), client);
    layout_.place(frame2, 240, 120, 2175, 615);
    fileNameLabel_ = makeBoxLabel("lblFileNameBox", kFileNameText, frame2->title(), frame2);
    layout_.place(fileNameLabel_, 120, 240, 1935, 255);

    QGroupBox* frame3 = makeFrame("Frame3", tr("External Links in UPS"), client);
    layout_.place(frame3, 120, 840, 2415, 1695);
    QGroupBox* frame4 = makeFrame("Frame4", tr("Styles"), frame3);
    layout_.place(frame4, 120, 240, 2175, 615);
    stylesSummaryLabel_ =
        makeSummaryLabel("lblStyles", tr("%1 link summary").arg(frame4->title()), frame4);
    layout_.place(stylesSummaryLabel_, 120, 240, 1935, 255);
    QGroupBox* frame5 = makeFrame("Frame5", tr("Midi's"), frame3);
    layout_.place(frame5, 120, 960, 2175, 615);
    midisSummaryLabel_ =
        makeSummaryLabel("lblMidis", tr("%1 link summary").arg(frame5->title()), frame5);
    layout_.place(midisSummaryLabel_, 120, 240, 1935, 255);
    laterTexts_.insert(stylesSummaryLabel_, longestSummaryTexts());
    laterTexts_.insert(midisSummaryLabel_, longestSummaryTexts());

    QGroupBox* frame1 = makeFrame("Frame1", tr("New Link ID for Styles/Midi's"), client);
    layout_.place(frame1, 2640, 120, kOptionFrameWidth, kOptionFrameHeight);
    buildOptionGroup(frame1);

    styleCopyingButton_ =
        makeButton("OpenCpyForm", tr("Style copying"), kDialogButton,
                   tr("Opens dialog box for copying Styles used in UPS file"), client);
    layout_.place(styleCopyingButton_, 6240, 240, 975, 495);
    exportButton_ = makeButton("Display", tr("Save data in Excel"), kDialogButton,
                               tr("Save UPS file data in an Excel file"), client);
    layout_.place(exportButton_, 6240, 840, 975, 495);

    QGroupBox* frame11 = makeFrame("Frame11", tr("Execute"), client);
    layout_.place(frame11, 7320, 120, 1095, 1215);
    relinkStylesButton_ =
        makeButton("savStyle", tr("Styles"), kExecuteButton, tr("Save Links for Styles"), frame11);
    layout_.place(relinkStylesButton_, 120, 240, 855, 375);
    relinkMidisButton_ =
        makeButton("savMidi", tr("Midi's"), kExecuteButton, tr("Save Links for Midi's"), frame11);
    layout_.place(relinkMidisButton_, 120, 720, 855, 375);

    QGroupBox* frame6 = makeFrame("Frame6", tr("Equalizer"), client);
    layout_.place(frame6, 2640, 1440, kEqualizerFrameWidth, kEqualizerFrameHeight);
    buildEqualizer(frame6);

    QGroupBox* frame12 = makeFrame("Frame12", tr("Execute"), client);
    layout_.place(frame12, 7320, 1440, 1095, 1095);
    equalizerButton_ = makeButton("savEQ", tr("Equalizer"), kExecuteButton,
                                  tr("Save Equalizer settings"), frame12);
    layout_.place(equalizerButton_, 120, 420, 855, 375);

    auto* warning = new QLabel(tr("Important: Please remember to make a copy of your "
                                  "UPS file before using this program."),
                               client);
    warning->setObjectName(QStringLiteral("Label1"));
    warning->setTextFormat(Qt::PlainText);
    layout_.place(warning, 120, 2640, 8295, 255);

    connect(styleCopyingButton_, &QPushButton::clicked, this, &MainWindow::styleCopyingClicked);
    connect(exportButton_, &QPushButton::clicked, this, &MainWindow::exportClicked);
    connect(relinkStylesButton_, &QPushButton::clicked, this,
            [this] { relinkClicked(GlobalEdit::Kind::StyleRelink); });
    connect(relinkMidisButton_, &QPushButton::clicked, this,
            [this] { relinkClicked(GlobalEdit::Kind::MidiRelink); });
    connect(equalizerButton_, &QPushButton::clicked, this, &MainWindow::saveEqualizerClicked);
}

namespace {

/// Where an option of the group stands, in layout units, by its control name.
struct OptionPlace {
    std::string_view option;
    int left, top, width, height;
};

/// The option group's layout, in the order of the group (and its tab order):
/// a place for each target of the core's table, within the group's frame.
constexpr std::array kOptionPlaces{
    OptionPlace{"Floppy", 240, 360, 1335, 375}, OptionPlace{"ZIP", 240, 720, 1215, 375},
    OptionPlace{"ID0", 1800, 360, 615, 255},    OptionPlace{"ID1", 1800, 600, 615, 255},
    OptionPlace{"ID2", 1800, 840, 615, 255},    OptionPlace{"ID3", 2520, 360, 735, 255},
    OptionPlace{"ID4", 2520, 600, 615, 255},    OptionPlace{"ID6", 2520, 840, 615, 255},
};

constexpr std::size_t placesOf(std::string_view option) {
    std::size_t places = 0;
    for (const OptionPlace& place : kOptionPlaces) {
        places += place.option == option ? 1 : 0;
    }
    return places;
}

/// Whether every target has exactly one place, and every place lies in the
/// frame: a new target of the core's table stops the build until it has one.
constexpr bool everyTargetHasItsPlace() {
    for (const LinkTarget& target : linkTargets()) {
        if (placesOf(target.option) != 1) {
            return false;
        }
    }
    for (const OptionPlace& place : kOptionPlaces) {
        if (place.left + place.width > kOptionFrameWidth ||
            place.top + place.height > kOptionFrameHeight) {
            return false;
        }
    }
    return kOptionPlaces.size() == linkTargets().size();
}
static_assert(everyTargetHasItsPlace(),
              "kOptionPlaces gives every target of kLinkTargets one place within the frame");

/// The targets in the group's order, each with its place.
std::vector<std::pair<LinkTarget, OptionPlace>> placedTargets() {
    std::vector<std::pair<LinkTarget, OptionPlace>> placed;
    for (const OptionPlace& place : kOptionPlaces) {
        for (const LinkTarget& target : linkTargets()) {
            if (target.option == place.option) {
                placed.emplace_back(target, place);
            }
        }
    }
    return placed;
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void MainWindow::buildOptionGroup(QWidget* frame) {
    linkTargetGroup_ = new QButtonGroup(this);
    linkTargetGroup_->setExclusive(true);
    for (const auto& [target, place] : placedTargets()) {
        auto* button = new QRadioButton(fromView(target.caption), frame);
        button->setObjectName(fromView(target.option));
        linkTargetGroup_->addButton(button, target.code);
        layout_.place(button, place.left, place.top, place.width, place.height);
    }
    linkTargetGroup_->button(link::kFloppy)->setChecked(true);
    connect(linkTargetGroup_, &QButtonGroup::idToggled, this, [this](int code, bool checked) {
        if (checked) {
            newLinkCode_ = static_cast<LinkCode>(code);
            emit editChoicesChanged();
        }
    });
}

void MainWindow::buildEqualizer(QWidget* frame) {
    // The frames' layout, by band; names, captions and entries come from the core.
    struct ListPlace {
        const char* frameName;
        int frameLeft, frameWidth, listWidth;
    };
    static constexpr std::array kListPlaces{
        ListPlace{"Frame7", 120, 1095, 840},
        ListPlace{"Frame8", 1320, 975, 735},
        ListPlace{"Frame9", 2400, 975, 735},
        ListPlace{"Frame10", 3480, 975, 735},
    };
    static_assert(kListPlaces.size() == kEqBandCount, "kListPlaces gives every band its frame");
    static_assert(kListPlaces.back().frameLeft + kListPlaces.back().frameWidth <=
                      kEqualizerFrameWidth,
                  "the band lists' frames lie within the equalizer's frame");
    for (const EqBandInfo& band : equalizerBands()) {
        const ListPlace& place = kListPlaces[bandIndex(band.band)];
        QGroupBox* listFrame = makeFrame(place.frameName, fromView(band.caption), frame);
        layout_.place(listFrame, place.frameLeft, 240, place.frameWidth, 735);
        auto* list = new QComboBox(listFrame);
        list->setObjectName(fromView(band.listName));
        // Qt's own interface reads the list's entry as its name and its
        // frame's caption as its label ("L-Freq, 200Hz, combo box"); the
        // drop-down list it opens is named after the frame.
        list->view()->setAccessibleName(listFrame->title());
        list->setEditable(false);
        for (const std::string& entry : band.entries) {
            list->addItem(QString::fromStdString(entry));
        }
        colourList(list);
        list->setEnabled(false);
        layout_.place(list, 120, 240, place.listWidth, 315);
        equalizerLists_[bandIndex(band.band)] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this, band = band.band] {
            if (!selectingEqualizer_) {
                equalizerChosen(band);
                emit editChoicesChanged();
            }
        });
    }
}

void MainWindow::chainTabOrder() {
    QList<QWidget*> chain;
    for (QAbstractButton* option : linkTargetGroup_->buttons()) {
        chain << option;
    }
    chain << exportButton_ << styleCopyingButton_ << relinkStylesButton_ << relinkMidisButton_;
    for (QComboBox* list : equalizerLists_) {
        chain << list;
    }
    chain << equalizerButton_;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void MainWindow::fitLayoutToFont(QWidget* client) {
    style_ = new WindowStyle(this);
    style_->applyTo(*this);
    for (QWidget* control : client->findChildren<QWidget*>()) {
        control->ensurePolished();
    }
    scale_ = scaleToFit(
        [&](double scale) {
            style_->setScale(scale);
            layout_.apply(scale);
            return clippedCaptions(*client, laterTexts_).isEmpty();
        },
        kLargestScale);
    style_->setScale(scale_);
    layout_.apply(scale_);
    client->setFixedSize(UnitLayout::toPixels(QSize(kClientWidth, kClientHeight), scale_));
}

} // namespace relinkor::ui
