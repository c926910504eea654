/*
 * Turns what a table view shows into a set list's choice of records. Selected rows take precedence
 * over a filter, and a filter over the whole table. In each case the view's rows are gathered from
 * top to bottom and then mapped to records, so the result follows the order on screen.
 */
#include "ui/memories/PrintedChoice.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace relinkor::ui {

namespace {

/// The record shown in row `row` of `view`: the row of the model under the
/// view's order, which holds one row a record in record order.
std::size_t recordAt(const QAbstractItemModel& shown, int row) {
    const QModelIndex index = shown.index(row, 0);
    const auto* order = qobject_cast<const QAbstractProxyModel*>(&shown);
    // If sorting puts source row 17 at the top, row 0 gives record 17; without a proxy the row
    // itself is the record.
    return static_cast<std::size_t>(order ? order->mapToSource(index).row() : index.row());
}

std::vector<std::size_t> recordsAt(const QAbstractItemModel& shown, const QList<int>& rows) {
    std::vector<std::size_t> records;
    records.reserve(static_cast<std::size_t>(rows.size()));
    for (const int row : rows) {
        records.push_back(recordAt(shown, row));
    }
    return records;
}

/// The rows of `view` that are selected, in the order shown.
QList<int> selectedRows(const QTableView& view) {
    QList<int> rows;
    if (const QItemSelectionModel* selection = view.selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows()) {
            rows << index.row();
        }
    }
    // The selection model promises no top-to-bottom order. Sorting must come before the mapping,
    // as sorted records would lose the view's order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

SetListChoice printedChoice(const QTableView& view, const QString& filterText,
                            bool onlyMakesMixed) {
    const QAbstractItemModel* shown = view.model();
    if (!shown) {
        return {};
    }
    if (const QList<int> selected = selectedRows(view); !selected.isEmpty()) {
        return {SetListChoice::Scope::Selected, {}, recordsAt(*shown, selected)};
    }
    const auto* order = qobject_cast<const QAbstractProxyModel*>(shown);
    // The unfiltered count comes from the source model: 40 rows shown of 192 means filtered, while
    // equal counts give Scope::All even with a filter text typed.
    const int all =
        order && order->sourceModel() ? order->sourceModel()->rowCount() : shown->rowCount();
    QList<int> rows;
    for (int row = 0; row < shown->rowCount(); ++row) {
        rows << row;
    }
    const bool filtered = shown->rowCount() < all;
    if (!filtered) {
        return {SetListChoice::Scope::All, {}, recordsAt(*shown, rows)};
    }
    return {SetListChoice::Scope::Filtered, filterText.toStdString(), recordsAt(*shown, rows),
            onlyMakesMixed};
}

} // namespace relinkor::ui
