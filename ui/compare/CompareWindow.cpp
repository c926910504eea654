#include "ui/compare/CompareWindow.h"

#include "core/compare/FieldGroups.h"
#include "core/edit/EditPreview.h"
#include "core/files/FileAccess.h"
#include "core/format/UpsError.h"
#include "core/format/UpsLayout.h"
#include "core/view/FieldText.h"
#include "core/view/GroupLabels.h"
#include "core/view/PrintableText.h"
#include "ui/layout/RowsInSight.h"
#include "ui/look/EnterPresses.h"
#include "ui/look/EscapeKey.h"
#include "ui/openfile/OpenFile.h"
#include "ui/platform/PathConversion.h"
#include "ui/translation/CompareTexts.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/FieldTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>
#include <set>

namespace relinkor::ui {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString nameOf(const std::filesystem::path& path) {
    return text(displayName(path));
}

/// Record `record`'s label with its performance name in `file` beside it
/// ("A11 Ballad"), or the label alone for a memory without a name.
QString memoryText(const std::vector<std::uint8_t>& file, std::size_t record) {
    const QString label = text(groupLabels().at(record));
    const QString name = text(printableText(storedFieldText(file, FieldId::Performance, record)));
    return name.isEmpty() ? label : label + QLatin1Char(' ') + name;
}

QTableWidget* newTable(const char* name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setTabKeyNavigation(false);
    return table;
}

/// The differences of one place, by record or entry, then by field.
using DifferencesByHolder = std::map<std::size_t, std::map<FieldId, const FieldDifference*>>;

DifferencesByHolder differencesOf(const UpsComparison& comparison, FieldPlace place,
                                  std::set<FieldId>& fields) {
    DifferencesByHolder byHolder;
    for (const FieldDifference& difference : comparison.fields) {
        if (fieldRow(difference.address.field).place == place) {
            byHolder[difference.address.index][difference.address.field] = &difference;
            fields.insert(difference.address.field);
        }
    }
    return byHolder;
}

/// Fills `table` with a first column of holders and a column a field that
/// differs anywhere, each differing cell "A → B"; `rows` are the holders shown.
void fillTable(QTableWidget* table, const QString& firstTitle, FieldPlace place,
               const UpsComparison& comparison, const std::vector<std::size_t>& rows,
               const DifferencesByHolder& byHolder, const std::set<FieldId>& differing,
               const std::function<QString(std::size_t)>& holderText) {
    std::vector<FieldId> columns;
    for (const FieldId id : comparedFields()) {
        if (fieldRow(id).place == place && differing.count(id) > 0) {
            columns.push_back(id);
        }
    }
    (void)comparison;
    table->clear();
    table->setColumnCount(static_cast<int>(columns.size()) + 1);
    QStringList titles{firstTitle};
    for (const FieldId id : columns) {
        titles << fieldTitle(id);
    }
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const std::size_t holder = rows[static_cast<std::size_t>(row)];
        auto* first = new QTableWidgetItem(holderText(holder));
        first->setData(Qt::UserRole, static_cast<qulonglong>(holder));
        table->setItem(row, 0, first);
        const auto found = byHolder.find(holder);
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            QString cell;
            if (found != byHolder.end()) {
                const auto field = found->second.find(columns[static_cast<std::size_t>(column)]);
                if (field != found->second.end()) {
                    cell = text(field->second->a) + QStringLiteral(" \u2192 ") +
                           text(field->second->b);
                }
            }
            table->setItem(row, column + 1, new QTableWidgetItem(cell));
        }
    }
    table->resizeColumnsToContents();
}

} // namespace

CompareWindow::CompareWindow(PlatformTools& platform, const OpenFile& file, TakeOverRun takeOver,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(platform), file_(file),
      takeOver_(std::move(takeOver)) {
    setObjectName(QStringLiteral("frmCompare"));
    // Escape closes it and Enter presses the focused button, as in the
    // program's other windows.
    closeWithEscape(*this, "closeCompare", tr("Close"));
    pressFocusedButtonWithEnter(*this);
    auto* layout = new QVBoxLayout(this);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("compareSummary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText); // it names files: outside input
    layout->addWidget(summary_);

    showAll_ = new QCheckBox(showAllCaption(), this);
    showAll_->setObjectName(QStringLiteral("showAllMemories"));
    layout->addWidget(showAll_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("compareTabs"));
    memories_ = newTable("compareMemories", tabs_);
    memories_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    diskLinkStyles_ = newTable("compareDiskLinkStyles", tabs_);
    diskLinkStyles_->setSelectionMode(QAbstractItemView::NoSelection);
    memories_->setAccessibleName(tr("Memories"));
    diskLinkStyles_->setAccessibleName(tr("Disk Link Styles"));
    // However short the screen, the memories show 8 rows, the Disk Link Styles 3.
    keepRowsInSight(*memories_, 8);
    keepRowsInSight(*diskLinkStyles_, 3);
    tabs_->addTab(memories_, tr("&Memories"));
    tabs_->addTab(diskLinkStyles_, tr("&Disk Link Styles"));
    layout->addWidget(tabs_, 1);

    regions_ = new QLabel(this);
    regions_->setObjectName(QStringLiteral("compareRegions"));
    regions_->setWordWrap(true);
    regions_->setTextFormat(Qt::PlainText);
    layout->addWidget(regions_);

    auto* takeOverRow = new QHBoxLayout;
    styles_ = new QCheckBox(tr("St&yle links"), this);
    styles_->setObjectName(QStringLiteral("takeOverStyles"));
    midis_ = new QCheckBox(tr("M&idi links"), this);
    midis_->setObjectName(QStringLiteral("takeOverMidis"));
    equalizer_ = new QCheckBox(tr("&Equalizer"), this);
    equalizer_->setObjectName(QStringLiteral("takeOverEqualizer"));
    for (QCheckBox* box : {styles_, midis_, equalizer_}) {
        box->setChecked(true);
        takeOverRow->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &CompareWindow::updateTakeOverButton);
    }
    takeOverRow->addStretch(1);
    layout->addLayout(takeOverRow);
    takeOverButton_ = new QPushButton(this);
    takeOverButton_->setObjectName(QStringLiteral("takeOver"));
    layout->addWidget(takeOverButton_);
    auto* note = new QLabel(tr("Names and tempos are compared but never taken over: the file "
                               "format does not define their padding, characters or range."),
                            this);
    note->setObjectName(QStringLiteral("takeOverNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    connect(showAll_, &QCheckBox::toggled, this, &CompareWindow::fillMemories);
    connect(memories_, &QTableWidget::itemSelectionChanged, this,
            &CompareWindow::updateTakeOverButton);
    connect(takeOverButton_, &QPushButton::clicked, this, &CompareWindow::takeOverClicked);
    resize(900, 560);
    // An edit, undo, restore or reload of the open file compares again;
    // without an open file there is nothing to compare.
    connect(&file_, &OpenFile::loaded, this, &CompareWindow::followLoad);
    connect(&file_, &OpenFile::closed, this, &QWidget::close);
}

void CompareWindow::compareWith(const std::filesystem::path& b) {
    if (file_.isOpen()) {
        compare(toFsPath(file_.path()), b);
    }
}

void CompareWindow::followLoad() {
    if (!b_.empty()) {
        compare(toFsPath(file_.path()), b_);
    }
}

QString CompareWindow::titleFor(const QString& a, const QString& b) {
    return tr("Compare \u2014 %1 with %2").arg(a, b);
}

void CompareWindow::compare(const std::filesystem::path& a, const std::filesystem::path& b) {
    a_ = a;
    b_ = b;
    setWindowTitle(titleFor(nameOf(a), nameOf(b)));
    readable_ = false;
    compared_ = {};
    try {
        // Only tried: this thread never waits for another program's change.
        compared_ = compareUpsFilesAt(a, b, std::chrono::milliseconds(0));
        readable_ = true;
    } catch (const UpsError& error) {
        if (error.kind() == UpsError::Kind::Busy &&
            readWhenFree_.again([this] { compareAgain(); })) {
            summary_->setText(tr("Waiting for another program to finish changing %1...")
                                  .arg(QString::fromStdString(error.args().file)));
        } else {
            summary_->setText(errorText(error));
        }
    } catch (const std::exception& error) {
        summary_->setText(errorText(error));
    }
    if (!readWhenFree_.pending()) {
        readWhenFree_.stop();
    }
    showComparison();
}

void CompareWindow::showComparison() {
    const bool comparable = readable_ && !compared_.sameFile;
    if (readable_) {
        summary_->setText(compared_.sameFile ? errorText(ErrorId::SameFile)
                                             : compareSummaryText(compared_.comparison));
    }
    QStringList regions;
    if (comparable) {
        for (const RegionDifference& region : compared_.comparison.regions) {
            regions << regionDifferenceSentence(region);
        }
    }
    regions_->setText(regions.isEmpty()
                          ? tr("No other bytes differ.")
                          : tr("Other bytes: %1").arg(regions.join(QStringLiteral("; "))));
    regions_->setVisible(comparable);
    showAll_->setEnabled(comparable);
    fillMemories();
    fillDiskLinkStyles();
}

void CompareWindow::fillMemories() {
    const bool comparable = readable_ && !compared_.sameFile;
    std::set<FieldId> differing;
    const DifferencesByHolder byRecord =
        comparable ? differencesOf(compared_.comparison, FieldPlace::Record, differing)
                   : DifferencesByHolder{};
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; comparable && r < layout::kRecordCount; ++r) {
        if (showAll_->isChecked() || byRecord.count(r) > 0) {
            rows.push_back(r);
        }
    }
    fillTable(memories_, fieldTitle(FieldId::Memory), FieldPlace::Record, compared_.comparison,
              rows, byRecord, differing,
              [this](std::size_t r) { return memoryText(compared_.a, r); });
    updateTakeOverButton();
}

void CompareWindow::fillDiskLinkStyles() {
    const bool comparable = readable_ && !compared_.sameFile;
    std::set<FieldId> differing;
    const DifferencesByHolder byEntry =
        comparable ? differencesOf(compared_.comparison, FieldPlace::DiskLinkStyle, differing)
                   : DifferencesByHolder{};
    std::vector<std::size_t> rows;
    for (const auto& [entry, fields] : byEntry) {
        rows.push_back(entry);
    }
    fillTable(diskLinkStyles_, fieldTitle(FieldId::DiskLinkStyleNumber), FieldPlace::DiskLinkStyle,
              compared_.comparison, rows, byEntry, differing,
              [](std::size_t k) { return QString::number(k + 1); });
}

RecordSet CompareWindow::selectedRecords() const {
    RecordSet records;
    for (const QModelIndex& index : memories_->selectionModel()->selectedRows(0)) {
        records.set(index.data(Qt::UserRole).toULongLong());
    }
    return records;
}

TakeOverFields CompareWindow::chosenFields() const {
    return {styles_->isChecked(), midis_->isChecked(), equalizer_->isChecked(), false};
}

void CompareWindow::updateTakeOverButton() {
    QStringList groups;
    if (styles_->isChecked()) {
        groups << tr("style links");
    }
    if (midis_->isChecked()) {
        groups << tr("midi links");
    }
    if (equalizer_->isChecked()) {
        groups << tr("equalizer");
    }
    const std::size_t count = selectedRecords().count();
    const QString what = groups.isEmpty() ? tr("nothing") : groups.join(QStringLiteral(" / "));
    takeOverButton_->setText(
        (count == 1 ? tr("Take over %1 of 1 selected memory from %2")
                    : tr("Take over %1 of %n selected memories from %2", nullptr, int(count)))
            .arg(what, nameOf(b_)));
    takeOverButton_->setEnabled(readable_ && !compared_.sameFile && count > 0 && !groups.isEmpty());
}

void CompareWindow::takeOverClicked() {
    TakeOverRequest request;
    request.fields = chosenFields();
    request.scope = EditScope::of(selectedRecords());
    request.sourceName = displayName(b_);
    TakeOverPlan plan = planTakeOver(compared_.a, compared_.b, request);
    std::size_t namesDiffer = 0;
    for (const TakeOverSkip& skip : plan.skipped) {
        namesDiffer += skip.reason == SkipReason::NamesDiffer ? 1 : 0;
    }
    if (namesDiffer > 0 &&
        platform_.ask(this,
                      (namesDiffer == 1
                           ? tr("In 1 of the links the two files name different styles or songs: "
                                "taking them over points the styles or songs of %1 at the drives "
                                "of %2. Take those links over too?")
                           : tr("In %n of the links the two files name different styles or "
                                "songs: taking them over points the styles or songs of %1 at the "
                                "drives of %2. Take those links over too?",
                                nullptr, int(namesDiffer)))
                          .arg(nameOf(a_), nameOf(b_)),
                      evenIfNamesDifferCaption(), leaveThemCaption())) {
        request.evenIfNamesDiffer = true;
        plan = planTakeOver(compared_.a, compared_.b, request);
    }
    QStringList details;
    details << changeLines(changedFields(compared_.a, plan.patches));
    for (const TakeOverSkip& skip : plan.skipped) {
        details << tr("Not taken over: %1").arg(skipSentence(skip));
    }
    if (plan.patches.empty()) {
        platform_.showMessageWithDetails(
            this,
            tr("Nothing to take over: the chosen fields of the selected memories are the same, "
               "or left as listed."),
            details.join(QLatin1Char('\n')));
        return;
    }
    const QString question =
        (plan.patches.size() == 1
             ? tr("%1: change 1 field into %2?")
             : tr("%1: change %n fields into %2?", nullptr, int(plan.patches.size())))
            .arg(takeOverNameText(request.sourceName, changedFields(compared_.a, plan.patches)),
                 nameOf(a_));
    if (!platform_.askWithDetails(this, question, details.join(QLatin1Char('\n')),
                                  takeOverCaption(), cancelCaption())) {
        return;
    }
    takeOver_(request, compared_.b);
    compareAgain();
}

} // namespace relinkor::ui
