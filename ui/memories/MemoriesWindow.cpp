#include "ui/memories/MemoriesWindow.h"

#include "core/drives/DriveFolders.h"
#include "core/edit/PreviewRows.h"
#include "core/view/MemoryColumns.h"
#include "ui/layout/CaptionFit.h"
#include "ui/layout/FlowLayout.h"
#include "ui/layout/RowsInSight.h"
#include "ui/look/Accessibility.h"
#include "ui/look/Contrast.h"
#include "ui/look/EnterPresses.h"
#include "ui/look/EscapeKey.h"
#include "ui/look/WindowPlacement.h"
#include "ui/memories/ChangeFrameDelegate.h"
#include "ui/memories/FileChecks.h"
#include "ui/memories/MemoryFilter.h"
#include "ui/memories/MemoryTableModel.h"
#include "ui/memories/PrintedChoice.h"
#include "ui/memories/RowsText.h"
#include "ui/memories/SelectionActions.h"
#include "ui/openfile/OpenFile.h"
#include "ui/platform/StripPath.h"
#include "ui/settings/SongExtensions.h"
#include "ui/translation/FieldTexts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace relinkor::ui {

namespace {

QString noFileText() {
    return QCoreApplication::translate("relinkor::ui::MemoriesWindow", "No UPS file opened");
}
const QString kGeometryKey = QStringLiteral("PerformanceMemories/geometry");
const QString kTabKey = QStringLiteral("PerformanceMemories/tab");
const QSize kFirstSize(1200, 640);
// Set on a table whose column widths the user chose (or that were restored):
// the window no longer fits them to their texts.
const char* const kOwnWidths = "relinkorOwnWidths";
const char* const kFitting = "relinkorFitting";

QSettings settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("relinkor"), QStringLiteral("relinkor"));
}

/// The key of a table's columns; with their number, so that a table that
/// gained a column starts afresh.
QString columnsKey(const QTableView& table) {
    return QStringLiteral("PerformanceMemories/%1Columns%2")
        .arg(table.objectName())
        .arg(table.model()->columnCount());
}

/// Makes each column as wide as its widest text and its title. Measured
/// here from the rows, each distinct text once: the view's own measuring
/// lays out every cell again and costs many times more.
void fitColumns(QTableView& table, const MemoryTableModel& model) {
    if (table.property(kOwnWidths).toBool()) {
        return;
    }
    QFont boldFont = table.font();
    boldFont.setBold(true);
    const QFontMetrics plain(table.font());
    const QFontMetrics bold(boldFont);
    const int margins =
        2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 2;
    std::vector<int> widths(static_cast<std::size_t>(model.columnCount()), 0);
    QHash<QString, int> plainWidths;
    QHash<QString, int> boldWidths;
    for (const ShownRow& row : model.rows()) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const ShownCell& cell = row.cells[c + 1];
            const QString text = cell.shown();
            QHash<QString, int>& known = cell.changed() ? boldWidths : plainWidths;
            auto width = known.constFind(text);
            if (width == known.constEnd()) {
                width = known.insert(text, (cell.changed() ? bold : plain).horizontalAdvance(text));
            }
            widths[c] = std::max(widths[c], *width + margins);
        }
    }
    QHeaderView* header = table.horizontalHeader();
    table.setProperty(kFitting, true);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const int column = static_cast<int>(c);
        header->resizeSection(column, std::max(widths[c], header->sectionSizeHint(column)));
    }
    table.setProperty(kFitting, false);
}

/// A small patch of the tint and what it means; hidden until it applies.
QWidget* makeLegend(const char* name, const QString& text, QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* swatch = new QLabel(legend);
    swatch->setObjectName(legend->objectName() + QStringLiteral("Swatch"));
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAccessibleName(
        QCoreApplication::translate("relinkor::ui::MemoriesWindow", "Sample of the tint"));
    const int side = swatch->fontMetrics().height();
    swatch->setFixedSize(2 * side, side);
    auto* caption = new QLabel(text, legend);
    caption->setObjectName(legend->objectName() + QStringLiteral("Text"));
    layout->addWidget(swatch);
    layout->addWidget(caption);
    return legend;
}

void paintSwatch(QWidget* legend, const Tint& tint) {
    auto* swatch = legend->findChild<QLabel*>(legend->objectName() + QStringLiteral("Swatch"));
    QPalette colours = swatch->palette();
    colours.setColor(QPalette::Window, tint.background);
    swatch->setPalette(colours);
}

} // namespace

MemoriesWindow::MemoriesWindow(const OpenFile& file, Choices choices, QWidget* owner,
                               const DriveFiles& files)
    : QMainWindow(owner, Qt::Window), file_(file), choicesOf_(std::move(choices)),
      driveFiles_(files) {
    setObjectName(QStringLiteral("frmMemories"));
    setWindowTitle(windowCaption());
    announceAsWindow(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("memoriesClient"));
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    // Close-set, so that a short screen still shows rows of the table.
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(makePreviewRow(client));

    previewLabel_ = new QLabel(noFileText(), client);
    previewLabel_->setObjectName(QStringLiteral("previewLabel"));
    previewLabel_->setTextFormat(Qt::PlainText);
    previewLabel_->setWordWrap(true);
    previewLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(previewLabel_);
    layout->addWidget(makeFilterRow(client));

    tabs_ = new QTabWidget(client);
    tabs_->setObjectName(QStringLiteral("memoriesTabs"));
    // The tabs are a Tab stop of the window's own name. (Tab crosses the
    // window in the order its controls are made: the selector, the filter
    // and its toggles, the tabs and their table, the buttons under it.)
    tabs_->tabBar()->setObjectName(QStringLiteral("memoriesTabBar"));
    // No frame around the tables: their rows get its room.
    tabs_->setDocumentMode(true);
    layout->addWidget(tabs_, 1);
    // How many rows the filter keeps, beside the tabs of the tables it
    // counts: no line of its own on a short screen.
    count_ = new QLabel(tabs_);
    count_->setObjectName(QStringLiteral("memoriesCount"));
    count_->setContentsMargins(12, 0, 6, 0);
    tabs_->setCornerWidget(count_, Qt::TopRightCorner);

    driveList_ = driveFoldersFileOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    memories_ = new MemoryTableModel(columnTitles(kMemoryColumns) + fileCheckTitles(), this);
    memoriesOrder_ = new MemoryFilter(this);
    memoriesTable_ =
        makeTable("memoriesTable", tr("Performance Memories"), memories_, memoriesOrder_, tabs_);
    tabs_->addTab(memoriesTable_, tr("Memories"));

    diskLinkStyles_ = new MemoryTableModel(columnTitles(kDiskLinkStyleColumns), this);
    diskLinkStylesOrder_ = new MemoryFilter(this);
    diskLinkStylesTable_ = makeTable("diskLinkStylesTable", tr("Disk Link Styles"), diskLinkStyles_,
                                     diskLinkStylesOrder_, tabs_);
    tabs_->addTab(diskLinkStylesTable_, tr("Disk Link Styles"));
    // However short the screen, each table shows this many rows.
    for (QTableView* table : {memoriesTable_, diskLinkStylesTable_}) {
        keepRowsInSight(*table, 8);
    }
    tabs_->setMinimumHeight(memoriesTable_->minimumHeight() + tabs_->tabBar()->sizeHint().height());

    // The actions on the selected memories, under their table.
    selection_ = new SelectionActions(memoriesTable_, client);
    layout->addWidget(selection_->bar());
    connect(selection_, &SelectionActions::editRequested, this,
            &MemoriesWindow::selectionEditRequested);
    connect(selection_, &SelectionActions::selectionChanged, this,
            &MemoriesWindow::selectionChanged);
    const auto showBarWithItsTable = [this](int tab) { selection_->bar()->setVisible(tab == 0); };

    tabs_->setCurrentIndex(std::clamp(settings().value(kTabKey, 0).toInt(), 0, tabs_->count() - 1));
    showBarWithItsTable(tabs_->currentIndex());
    connect(tabs_, &QTabWidget::currentChanged, this, &MemoriesWindow::updateCount);
    connect(tabs_, &QTabWidget::currentChanged, this, showBarWithItsTable);

    // Escape clears the filter, then closes the window; Enter presses the
    // focused button, as in every window of the program.
    clearWithEscapeFirst(*filter_);
    closeWithEscape(*this, "closeMemories", tr("Close"));
    pressFocusedButtonWithEnter(*this);
    applyTint();
    fillPreviewSelector();
    showTables();
    connect(&file_, &OpenFile::loaded, this, &MemoriesWindow::followFile);
    connect(&file_, &OpenFile::closed, this, &MemoriesWindow::followFile);

    // No larger than the screen has room for, however large it was left.
    const QByteArray geometry = settings().value(kGeometryKey).toByteArray();
    remembersGeometry_ = !geometry.isEmpty() && restoreGeometry(geometry);
    if (!remembersGeometry_) {
        resize(kFirstSize.expandedTo(minimumSizeHint()));
    }
    resize(boundedToScreen(size(), screenOf(owner), owner));
}

MemoriesWindow::~MemoriesWindow() {
    if (isVisible()) {
        saveSettings();
    }
}

QWidget* MemoriesWindow::makePreviewRow(QWidget* parent) {
    // The selector and the legends, on as many lines as the width needs.
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("previewRow"));
    auto* layout = new FlowLayout(row, 12);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* selector = new QWidget(row);
    selector->setObjectName(QStringLiteral("previewSelector"));
    auto* selectorLayout = new QHBoxLayout(selector);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("&Preview:"), selector);
    previewChoice_ = new QComboBox(selector);
    previewChoice_->setObjectName(QStringLiteral("previewChoice"));
    previewChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Sized from its entries in the font a style sheet gives it.
    previewChoice_->ensurePolished();
    previewChoice_->setToolTip(tr("Which edit of the main window the tables show "
                                  "the changes of, with the choices made there"));
    caption->setBuddy(previewChoice_);
    previewChoice_->view()->setAccessibleName(tr("Preview"));
    changedLegend_ =
        makeLegend("changedLegend", tr("Tinted and bold: what the preview would change"), row);
    mixedLegend_ =
        makeLegend("mixedLegend", tr("Tinted: the links that make a summary mixed"), row);
    selectorLayout->addWidget(caption);
    selectorLayout->addWidget(previewChoice_);
    layout->addWidget(selector);
    layout->addWidget(changedLegend_);
    layout->addWidget(mixedLegend_);
    connect(previewChoice_, &QComboBox::currentIndexChanged, this, &MemoriesWindow::showTables);
    return row;
}

QWidget* MemoriesWindow::makeFilterRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("filterRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("&Filter:"), row);
    filter_ = new QLineEdit(row);
    filter_->setObjectName(QStringLiteral("memoriesFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText(tr("Text in any column"));
    caption->setBuddy(filter_);
    for (QToolButton* clear : filter_->findChildren<QToolButton*>()) {
        clear->setAccessibleName(tr("Clear filter"));
    }
    onlyMixed_ = new QCheckBox(tr("Only the memories that make it &mixed"), row);
    onlyMixed_->setObjectName(QStringLiteral("onlyMixed"));
    onlyMixed_->setToolTip(tr("Shows only the memories whose link differs from the "
                              "link most of them share, when a summary reads "
                              "\"Mixed ID's\", and tints those links"));
    onlyMixed_->setEnabled(false);
    layout->addWidget(caption);
    layout->addWidget(filter_, 1);
    layout->addSpacing(12);
    layout->addWidget(onlyMixed_);
    onlyMissing_ = new QCheckBox(tr("Only memories with a missing file"), row);
    onlyMissing_->setObjectName(QStringLiteral("onlyMissingFile"));
    onlyMissing_->setToolTip(tr("Shows only the memories whose style file or song "
                                "file is not in the drive folders of its drive "
                                "(View, Drive Check)"));
    layout->addWidget(onlyMissing_);
    connect(onlyMissing_, &QCheckBox::toggled, this, [this](bool only) {
        memoriesOrder_->setOnlyMissingFile(only);
        updateCount();
    });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        memoriesOrder_->setText(text);
        diskLinkStylesOrder_->setText(text);
        updateCount();
    });
    connect(onlyMixed_, &QCheckBox::toggled, this, &MemoriesWindow::updateMixedToggle);
    return row;
}

QTableView* MemoriesWindow::makeTable(const char* name, const QString& accessibleName,
                                      MemoryTableModel* model, MemoryFilter* order,
                                      QWidget* parent) {
    order->setSourceModel(model);
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setModel(order);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    // A changed cell keeps a mark on a selected row too.
    table->setItemDelegate(new ChangeFrameDelegate(table));
    table->setWordWrap(false);
    // Tab and Shift+Tab leave the table; the arrow keys move within it.
    table->setTabKeyNavigation(false);
    // The memory's label is the rows' header: it stays in view when the
    // table scrolls sideways, and a screen reader reads it with each row.
    QHeaderView* rowHeader = table->verticalHeader();
    rowHeader->setSectionResizeMode(QHeaderView::Fixed);
    // One line of text a row, with a little room above and below.
    rowHeader->setDefaultSectionSize(table->fontMetrics().height() + 6);
    rowHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* columns = table->horizontalHeader();
    columns->setStretchLastSection(true);
    columns->setSectionsMovable(false);
    // A third click on a column's title brings back the file's order.
    columns->setSortIndicatorClearable(true);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder);
    // A column the user made wider or narrower keeps its width. (The last
    // column stretches with the window: its width is no one's choice.)
    connect(columns, &QHeaderView::sectionResized, table, [table, columns](int column) {
        if (!table->property(kFitting).toBool() && column != columns->count() - 1) {
            table->setProperty(kOwnWidths, true);
        }
    });
    // Columns as wide as their texts, each time the texts change.
    const auto fit = [this, table, model] {
        restoreColumns(table);
        fitColumns(*table, *model);
    };
    connect(model, &QAbstractItemModel::modelReset, table, fit);
    connect(model, &QAbstractItemModel::dataChanged, table, fit);
    connect(order, &QAbstractItemModel::rowsInserted, this, &MemoriesWindow::updateCount);
    connect(order, &QAbstractItemModel::rowsRemoved, this, &MemoriesWindow::updateCount);
    connect(order, &QAbstractItemModel::modelReset, this, &MemoriesWindow::updateCount);

    // A table's own actions, for its context menu and Ctrl+C while it has the focus.
    auto* copy = new QAction(tr("Copy"), table);
    copy->setObjectName(table->objectName() + QStringLiteral("Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(copy);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this, table] { copyRows(table); });
    // The view's own Ctrl+C copies the current cell only; the rows are meant.
    table->installEventFilter(this);
    return table;
}

/// The widths and order the user left, once the table has its columns.
void MemoriesWindow::restoreColumns(QTableView* table) {
    if (table->property(kOwnWidths).isValid() || table->model()->rowCount() == 0) {
        return;
    }
    table->setProperty(kOwnWidths, false);
    const QByteArray state = settings().value(columnsKey(*table)).toByteArray();
    if (state.isEmpty()) {
        return;
    }
    QHeaderView* columns = table->horizontalHeader();
    table->setProperty(kFitting, true);
    const bool restored = columns->restoreState(state);
    table->setProperty(kFitting, false);
    if (restored) {
        table->setProperty(kOwnWidths, true);
        table->sortByColumn(columns->sortIndicatorSection(), columns->sortIndicatorOrder());
    }
}

void MemoriesWindow::selectMemory(int record) {
    tabs_->setCurrentWidget(memoriesTable_);
    const QModelIndex source = memories_->index(record, 0);
    if (!memoriesOrder_->mapFromSource(source).isValid()) {
        filter_->clear();
    }
    const QModelIndex shown = memoriesOrder_->mapFromSource(source);
    if (shown.isValid()) {
        memoriesTable_->selectionModel()->setCurrentIndex(
            shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        memoriesTable_->scrollTo(shown);
    }
}

void MemoriesWindow::setDriveFoldersFile(std::optional<std::filesystem::path> file) {
    driveList_ = std::move(file);
    showTables();
}

void MemoriesWindow::choicesChanged() {
    followFile();
}

void MemoriesWindow::followFile() {
    // A hidden window is brought up to date when it is shown again.
    if (isVisible()) {
        showFile();
    }
}

void MemoriesWindow::showFile() {
    open_ = file_.isOpen();
    data_ = open_ ? file_.data() : UpsData{};
    choices_ = choicesOf_ ? choicesOf_() : EditChoices{};
    const QString fileName = stripPath(file_.path());
    setWindowTitle(open_ ? windowCaption() + QStringLiteral(" - ") + fileName : windowCaption());
    // The rows chosen in one file mean nothing in another.
    const QString shown = open_ ? fileName : QString();
    if (shown != shownFile_) {
        memoriesTable_->clearSelection();
        shownFile_ = shown;
    }
    selection_->follow(open_ ? &data_.table : nullptr, choices_);
    fillPreviewSelector();
    showTables();
}

/// The captions of the selection's entries follow the count; the tables
/// follow a preview of the selection.
void MemoriesWindow::selectionChanged() {
    const int chosen = previewChoice_->currentIndex();
    const bool ofSelection =
        chosen >= 0 && isSelectionEntry(entries_.at(static_cast<std::size_t>(chosen)));
    fillPreviewSelector();
    if (ofSelection) {
        showTables();
    }
}

/// The selector's entries for the present choices; the entry chosen stays
/// chosen when its caption changes.
void MemoriesWindow::fillPreviewSelector() {
    const QString chosen = previewChoice_->currentData().toString();
    entries_ = previewEntries(choices_, data_.statistics);
    for (PreviewEntry& entry :
         selectionPreviewEntries(choices_, open_ ? selection_->selectedRecords() : RecordSet())) {
        entries_.push_back(std::move(entry));
    }
    const QSignalBlocker quiet(previewChoice_);
    previewChoice_->clear();
    for (const PreviewEntry& entry : entries_) {
        previewChoice_->addItem(entry.caption, entry.key);
    }
    previewChoice_->setCurrentIndex(std::max(0, previewChoice_->findData(chosen)));
    fitListToEntries(*previewChoice_);
    previewChoice_->setEnabled(open_);
}

void MemoriesWindow::showTables() {
    const int chosen = std::max(0, previewChoice_->currentIndex());
    const PreviewEntry& entry = entries_.at(static_cast<std::size_t>(chosen));
    const std::vector<EditPreview> previews = previewsOf(entry, data_);
    const PreviewTables tables = previewTables(data_, previews);
    const DriveFolders folders = open_ ? keptDriveFolders(driveList_) : DriveFolders{};
    // One listing of each folder for the columns and the preview line; the
    // next showing lists them again, as they may have changed since.
    FolderListings listings(driveFiles_);
    const ReadDriveFolders read(folders, listings);
    QString line = open_ ? previewLine(entry, previews) : noFileText();
    if (entry.edit && !previews.empty()) {
        line += shortfallClause(*entry.edit, data_, read);
    }
    setPreviewLine(line);
    // Without a preview the line says only what the selector shows: the
    // table gets its room.
    previewLabel_->setVisible(!open_ || entry.key != QStringLiteral("none"));
    std::vector<ShownRow> memoryRows = shownRows(tables.memories, kMemoryColumns);
    // Without folders every file is "not checked"; nothing is read.
    const DriveCheckReport report =
        checkDrives(data_.table, read, CheckOptions{keptSongExtensions()});
    appendFileChecks(memoryRows, open_ ? &report : nullptr);
    memories_->setRows(std::move(memoryRows));
    diskLinkStyles_->setRows(shownRows(tables.diskLinkStyles, kDiskLinkStyleColumns));
    updateMixedToggle();
    updateCount();
    updateLegend();
    emit tablesShown();
}

void MemoriesWindow::setPreviewLine(const QString& text) {
    if (text == previewLabel_->text()) {
        return;
    }
    // A label tells a screen reader of its new name itself: the line is read
    // out when it changes, wherever the focus is.
    previewLabel_->setText(text);
}

void MemoriesWindow::updateMixedToggle() {
    const auto& rows = memories_->rows();
    const bool mixed =
        std::any_of(rows.begin(), rows.end(), [](const ShownRow& row) { return row.makesMixed; });
    if (!mixed) {
        const QSignalBlocker quiet(onlyMixed_);
        onlyMixed_->setChecked(false);
    }
    onlyMixed_->setEnabled(mixed);
    const bool only = mixed && onlyMixed_->isChecked();
    memoriesOrder_->setOnlyMakesMixed(only);
    memories_->setMixedCellsTinted(only);
    updateLegend();
    updateCount();
}

void MemoriesWindow::updateCount() {
    const bool styles = tabs_->currentIndex() == 1;
    const int shown = (styles ? diskLinkStylesOrder_ : memoriesOrder_)->rowCount();
    const int all = (styles ? diskLinkStyles_ : memories_)->rowCount();
    QString text =
        (styles ? tr("%1 of %2 Disk Link Styles") : tr("%1 of %2 memories")).arg(shown).arg(all);
    if (all > 0 && shown == 0) {
        text += tr(": nothing matches the filter");
    }
    count_->setText(all > 0 ? text : QString());
}

void MemoriesWindow::updateLegend() {
    const int chosen = previewChoice_->currentIndex();
    const bool previewing =
        open_ && chosen > 0 && entries_.at(static_cast<std::size_t>(chosen)).edit.has_value();
    changedLegend_->setVisible(previewing);
    mixedLegend_->setVisible(onlyMixed_->isChecked());
}

void MemoriesWindow::applyTint() {
    const QPalette& palette = memoriesTable_->palette();
    // The mixed links in the colour opposite the highlight's, so that the
    // two marks stay apart when both are shown.
    const Tint changed = markingTint(palette);
    const Tint mixed = markingTint(palette, 3.0, 180);
    memories_->setTints(changed, mixed);
    diskLinkStyles_->setTints(changed, mixed);
    paintSwatch(changedLegend_, changed);
    paintSwatch(mixedLegend_, mixed);
}

void MemoriesWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && memories_) {
        applyTint();
    }
    QMainWindow::changeEvent(event);
}

QSize MemoriesWindow::usefulSize() const {
    constexpr int kRows = 15;
    return minimumSizeHint().expandedTo(minimumSize()) +
           QSize(0, kRows * memoriesTable_->verticalHeader()->defaultSectionSize());
}

QTableView* MemoriesWindow::currentTable() const {
    return tabs_->currentIndex() == 1 ? diskLinkStylesTable_ : memoriesTable_;
}

void MemoriesWindow::copySelection() {
    copyRows(currentTable());
}

SetListChoice MemoriesWindow::printedChoice() const {
    return ui::printedChoice(*memoriesTable_, filter_->text(),
                             onlyMixed_->isEnabled() && onlyMixed_->isChecked());
}

void MemoriesWindow::copyRows(QTableView* table) {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end());
    const auto* model = table == memoriesTable_ ? memories_ : diskLinkStyles_;
    QApplication::clipboard()->setText(rowsAsTabSeparatedText(
        *table->model(), rows, model->rowHeaderTitle(), MemoryTableModel::StoredTextRole));
}

bool MemoriesWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* table = qobject_cast<QTableView*>(watched);
    if (table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyRows(table);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MemoriesWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        showFile(); // shown again, also after loads it did not follow while hidden
    }
    QMainWindow::showEvent(event);
}

void MemoriesWindow::hideEvent(QHideEvent* event) {
    saveSettings();
    QMainWindow::hideEvent(event);
}

void MemoriesWindow::saveSettings() const {
    QSettings kept = settings();
    kept.setValue(kGeometryKey, saveGeometry());
    kept.setValue(kTabKey, tabs_->currentIndex());
    for (const QTableView* table : {memoriesTable_, diskLinkStylesTable_}) {
        if (table->property(kOwnWidths).toBool()) {
            kept.setValue(columnsKey(*table), table->horizontalHeader()->saveState());
        }
    }
}

} // namespace relinkor::ui
