#pragma once
// The cells the Performance Memories window shows, from the rows the core
// gives it (previewTables): each cell's stored text, and for a cell the
// previewed edit would change its new text ("ZIP (ID5) → ID3").

#include "core/view/FieldColumns.h"
#include "core/view/FieldRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace relinkor::ui {

struct ShownCell {
    QString stored;              // what the file holds: "ZIP (ID5)"
    std::optional<QString> next; // what the previewed edit would write there
    QVariant sortKey;            // the natural order of the column: a number or the text
    bool makesMixed = false;     // a link that differs from the most common one

    bool changed() const { return next.has_value(); }
    /// As the table shows it: the stored text, with the new one after an arrow.
    QString shown() const;
};

struct ShownRow {
    std::vector<ShownCell> cells; // the first is the row's header: "A11", "1"
    bool makesMixed = false;      // the record's link differs from the most common one
    bool missingFile = false;     // its style or song file will not be found on its drive
};

/// The arrow between a cell's present and new value.
QString changeText(const QString& present, const QString& next);

/// The core's rows as the window shows them.
std::vector<ShownRow> shownRows(const std::vector<FieldTableRow>& rows);

/// The same, the cells of `columns` in the user's language: a link cell's
/// words ("Internal") translated.
std::vector<ShownRow> shownRows(const std::vector<FieldTableRow>& rows, FieldColumns columns);

} // namespace relinkor::ui
