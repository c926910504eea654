/*
 * Adds up the height a view needs for a number of rows and sets it as the view's minimum. Tables
 * take their row height from the vertical header, other views from their first row or their font.
 */
#include "ui/layout/RowsInSight.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

namespace relinkor::ui {

namespace {

/// The header above the rows, when the view shows one.
const QHeaderView* columnHeaderOf(const QAbstractItemView& view) {
    if (const auto* table = qobject_cast<const QTableView*>(&view)) {
        return table->horizontalHeader();
    }
    if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
        return tree->header();
    }
    return nullptr;
}

} // namespace

int rowHeightOf(const QAbstractItemView& view) {
    if (const auto* table = qobject_cast<const QTableView*>(&view)) {
        return table->verticalHeader()->defaultSectionSize();
    }
    // Without a model or rows the hint counts as 0, and the font's height plus 4 decides.
    const int shown = view.model() && view.model()->rowCount() > 0 ? view.sizeHintForRow(0) : 0;
    return std::max(shown, view.fontMetrics().height() + 4);
}

int heightForRows(const QAbstractItemView& view, int rows) {
    const QHeaderView* header = columnHeaderOf(view);
    const int headerHeight = header && !header->isHidden() ? header->sizeHint().height() : 0;
    // The scroll bar's height counts even while the bar is hidden, so that it takes no row's room
    // when it appears.
    return rows * rowHeightOf(view) + headerHeight + 2 * view.frameWidth() +
           view.horizontalScrollBar()->sizeHint().height();
}

void keepRowsInSight(QAbstractItemView& view, int rows) {
    view.setMinimumHeight(heightForRows(view, rows));
}

} // namespace relinkor::ui
