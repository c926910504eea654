#include "ui/memories/MemoriesWindow.h"

#include "core/edit/PreviewRows.h"
#include "core/view/MemoryColumns.h"
#include "ui/look/Accessibility.h"
#include "ui/look/WindowPlacement.h"
#include "ui/memories/MemoryFilter.h"
#include "ui/memories/MemoryTableModel.h"
#include "ui/memories/PrintedChoice.h"
#include "ui/memories/RowsText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace relinkor::ui {

namespace {

const QString kNoFile = QStringLiteral("No UPS file opened");
const QString kSizeKey = QStringLiteral("PerformanceMemories/size");
const QSize kFirstSize(1200, 640);

/// Makes each column as wide as its widest text and its title. Measured
/// here from the rows, each distinct text once: the view's own measuring
/// lays out every cell again and costs many times more.
void fitColumns(QTableView& table, const MemoryTableModel& model) {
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
            const ShownCell& cell = row.cells[c];
            QHash<QString, int>& known = cell.marked ? boldWidths : plainWidths;
            auto width = known.constFind(cell.text);
            if (width == known.constEnd()) {
                width = known.insert(cell.text,
                                     (cell.marked ? bold : plain).horizontalAdvance(cell.text));
            }
            widths[c] = std::max(widths[c], *width + margins);
        }
    }
    QHeaderView* header = table.horizontalHeader();
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const int column = static_cast<int>(c);
        header->resizeSection(column, std::max(widths[c], header->sectionSizeHint(column)));
    }
}

QSettings settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("relinkor"), QStringLiteral("relinkor"));
}

} // namespace

MemoriesWindow::MemoriesWindow(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmMemories"));
    setWindowTitle(windowCaption());
    announceAsWindow(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("memoriesClient"));
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    previewLabel_ = new QLabel(kNoFile, client);
    previewLabel_->setObjectName(QStringLiteral("previewLabel"));
    previewLabel_->setTextFormat(Qt::PlainText);
    previewLabel_->setWordWrap(true);
    previewLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the three sentences at all times, so that the tables do not
    // move when the number of offered edits changes.
    previewLabel_->setMinimumHeight(3 * previewLabel_->fontMetrics().lineSpacing() +
                                    2 * previewLabel_->margin());
    previewLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(previewLabel_);

    tabs_ = new QTabWidget(client);
    tabs_->setObjectName(QStringLiteral("memoriesTabs"));
    layout->addWidget(tabs_, 1);

    auto* memoriesPage = new QWidget(tabs_);
    memoriesPage->setObjectName(QStringLiteral("memoriesPage"));
    auto* memoriesLayout = new QVBoxLayout(memoriesPage);
    auto* filterRow = new QHBoxLayout;
    auto* filterCaption = new QLabel(QStringLiteral("Filter:"), memoriesPage);
    filter_ = new QLineEdit(memoriesPage);
    filter_->setObjectName(QStringLiteral("memoriesFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText(QStringLiteral("Text in any column"));
    filterCaption->setBuddy(filter_);
    for (QToolButton* clear : filter_->findChildren<QToolButton*>()) {
        clear->setAccessibleName(QStringLiteral("Clear filter"));
    }
    onlyMixed_ =
        new QCheckBox(QStringLiteral("Only the memories that make it mixed"), memoriesPage);
    onlyMixed_->setObjectName(QStringLiteral("onlyMixed"));
    onlyMixed_->setToolTip(QStringLiteral("Shows only the memories whose link differs from the "
                                          "link most of them share, when a summary reads "
                                          "\"Mixed ID's\""));
    onlyMixed_->setEnabled(false);
    filterRow->addWidget(filterCaption);
    filterRow->addWidget(filter_, 1);
    filterRow->addSpacing(12);
    filterRow->addWidget(onlyMixed_);
    memoriesLayout->addLayout(filterRow);

    memories_ = new MemoryTableModel(columnTitles(kMemoryColumns), this);
    memoriesOrder_ = new MemoryFilter(this);
    memoriesOrder_->setSourceModel(memories_);
    memoriesTable_ =
        makeTable("memoriesTable", QStringLiteral("Performance Memories"), memories_, memoriesPage);
    memoriesTable_->setModel(memoriesOrder_);
    memoriesTable_->sortByColumn(0, Qt::AscendingOrder);
    memoriesLayout->addWidget(memoriesTable_, 1);
    tabs_->addTab(memoriesPage, QStringLiteral("Memories"));

    diskLinkStyles_ = new MemoryTableModel(columnTitles(kDiskLinkStyleColumns), this);
    auto* diskLinkStylesOrder = new MemoryFilter(this);
    diskLinkStylesOrder->setSourceModel(diskLinkStyles_);
    diskLinkStylesTable_ = makeTable("diskLinkStylesTable", QStringLiteral("Disk Link Styles"),
                                     diskLinkStyles_, tabs_);
    diskLinkStylesTable_->setModel(diskLinkStylesOrder);
    diskLinkStylesTable_->sortByColumn(0, Qt::AscendingOrder);
    tabs_->addTab(diskLinkStylesTable_, QStringLiteral("Disk Link Styles"));

    // A table's own actions, for its context menu and Ctrl+C while it has the focus.
    for (QTableView* table : {memoriesTable_, diskLinkStylesTable_}) {
        auto* copy = new QAction(QStringLiteral("Copy"), table);
        copy->setObjectName(table->objectName() + QStringLiteral("Copy"));
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        table->addAction(copy);
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(copy, &QAction::triggered, this, [this, table] { copyRows(table); });
        // The view's own Ctrl+C copies the current cell only; the rows are meant.
        table->installEventFilter(this);
    }

    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeMemories"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    connect(filter_, &QLineEdit::textChanged, memoriesOrder_, &MemoryFilter::setText);
    connect(onlyMixed_, &QCheckBox::toggled, this, &MemoriesWindow::updateMixedToggle);

    // No larger than the screen has room for, however large it was left.
    resize(boundedToScreen(
        settings().value(kSizeKey, kFirstSize).toSize().expandedTo(minimumSizeHint()),
        screenOf(owner), owner));
}

MemoriesWindow::~MemoriesWindow() {
    if (isVisible()) {
        saveSize();
    }
}

QTableView* MemoriesWindow::makeTable(const char* name, const QString& accessibleName,
                                      MemoryTableModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSortingEnabled(true);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Tab and Shift+Tab leave the table; the arrow keys move within it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // One line of text a row, with a little room above and below.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsMovable(false);
    // Columns as wide as their texts, each time the texts change.
    const auto fit = [table, model] { fitColumns(*table, *model); };
    connect(model, &QAbstractItemModel::modelReset, table, fit);
    connect(model, &QAbstractItemModel::dataChanged, table, fit);
    return table;
}

void MemoriesWindow::follow(const QString& fileName, const UpsData* data,
                            const EditChoices& choices) {
    if (!data) {
        setWindowTitle(windowCaption());
        previewLabel_->setText(kNoFile);
        memories_->setRows({});
        diskLinkStyles_->setRows({});
        updateMixedToggle();
        return;
    }
    setWindowTitle(windowCaption() + QStringLiteral(" - ") + fileName);
    const PreviewTables tables = previewTables(*data, choices);
    QStringList sentences;
    for (const std::string& sentence : tables.sentences) {
        sentences << QString::fromStdString(sentence);
    }
    previewLabel_->setText(sentences.join(u'\n'));
    memories_->setRows(shownRows(tables.memories));
    diskLinkStyles_->setRows(shownRows(tables.diskLinkStyles));
    updateMixedToggle();
}

void MemoriesWindow::updateMixedToggle() {
    const auto& rows = memories_->rows();
    const bool mixed =
        std::any_of(rows.begin(), rows.end(), [](const ShownRow& row) { return row.makesMixed; });
    onlyMixed_->setEnabled(mixed);
    memoriesOrder_->setOnlyMakesMixed(mixed && onlyMixed_->isChecked());
}

void MemoriesWindow::copySelection() {
    copyRows(tabs_->currentIndex() == 0 ? memoriesTable_ : diskLinkStylesTable_);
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
    QApplication::clipboard()->setText(rowsAsTabSeparatedText(*table->model(), rows));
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

void MemoriesWindow::hideEvent(QHideEvent* event) {
    saveSize();
    QMainWindow::hideEvent(event);
}

void MemoriesWindow::saveSize() const {
    settings().setValue(kSizeKey, size());
}

} // namespace relinkor::ui
