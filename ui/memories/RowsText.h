#pragma once
// Rows of a table as tab-separated text, for pasting into a spreadsheet or a mail.

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace relinkor::ui {

/// `rowHeaderTitle` and the column titles, then for each of `rows` of
/// `model`, in the order given, the row's header and the text of each cell
/// in `role` (the stored values, not a preview's arrows), a tab between
/// cells and a line break after each row. A tab or line break inside a
/// cell becomes a space.
QString rowsAsTabSeparatedText(const QAbstractItemModel& model, const QList<int>& rows,
                               const QString& rowHeaderTitle, int role);

} // namespace relinkor::ui
