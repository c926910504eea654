#pragma once
// The cells the Performance Memories window shows, from the rows the core
// gives it (previewTables): the cells an offered edit would change marked
// and given their new value after an arrow ("ZIP (ID5) → ID3").

#include "core/view/FieldColumns.h"
#include "core/view/FieldRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace relinkor::ui {

struct ShownCell {
    QString text;     // as shown: "ZIP (ID5)", or "ZIP (ID5) → ID3" when marked
    QVariant sortKey; // the natural order of the column: a number or the text
    bool marked = false;
};

struct ShownRow {
    std::vector<ShownCell> cells;
    bool makesMixed = false; // the record's link differs from the most common one
};

/// The arrow between a cell's present and new value.
QString changeText(const QString& present, const QString& next);

/// The core's rows as the window shows them.
std::vector<ShownRow> shownRows(const std::vector<FieldTableRow>& rows);

/// The titles of `columns`.
QStringList columnTitles(FieldColumns columns);

} // namespace relinkor::ui
