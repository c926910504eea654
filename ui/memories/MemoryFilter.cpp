/*
 * Stands between a memories table's model and its view, sorting and hiding rows without touching
 * the model. Each setter stores one condition and runs the row filter again, unless the value is
 * the same. A row must meet all the conditions in force at once. They are read through the source
 * model's own roles, and the search uses the stored text, so a previewed new value neither finds
 * nor hides a row.
 */
#include "ui/memories/MemoryFilter.h"

#include "ui/memories/MemoryTableModel.h"

namespace relinkor::ui {

namespace {

bool holds(const TextSearch& search, const QVariant& text) {
    return search.foundIn(text.toString().toStdString());
}

} // namespace

MemoryFilter::MemoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(MemoryTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // Sorts and filters again whenever the model reports changed data, as setRows does when it
    // swaps rows in place.
    setDynamicSortFilter(true);
}

void MemoryFilter::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    search_ = TextSearch(text.toStdString());
    invalidateRowsFilter();
}

void MemoryFilter::setOnlyMakesMixed(bool only) {
    if (only == onlyMakesMixed_) {
        return;
    }
    onlyMakesMixed_ = only;
    invalidateRowsFilter();
}

void MemoryFilter::setOnlyMissingFile(bool only) {
    if (only == onlyMissingFile_) {
        return;
    }
    onlyMissingFile_ = only;
    invalidateRowsFilter();
}

bool MemoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* model = sourceModel();
    // The flag belongs to the whole row; column 0 is merely the cell it is asked through.
    if (onlyMissingFile_ && !model->index(sourceRow, 0, sourceParent)
                                 .data(MemoryTableModel::MissingFileRole)
                                 .toBool()) {
        return false;
    }
    if (onlyMakesMixed_ &&
        !model->index(sourceRow, 0, sourceParent).data(MemoryTableModel::MakesMixedRole).toBool()) {
        return false;
    }
    return search_.empty() || holdsText(sourceRow, sourceParent);
}

bool MemoryFilter::holdsText(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* model = sourceModel();
    // The row's header ("A11") is no column of the model, so the loop below would miss it.
    if (holds(search_,
              model->headerData(sourceRow, Qt::Vertical, MemoryTableModel::StoredTextRole))) {
        return true;
    }
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        if (holds(search_, model->index(sourceRow, column, sourceParent)
                               .data(MemoryTableModel::StoredTextRole))) {
            return true;
        }
    }
    return false;
}

} // namespace relinkor::ui
