#pragma once
// Rows of a table as tab-separated text, for pasting into a spreadsheet or a mail.

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace relinkor::ui {

/// The column titles, then the shown text of each of `rows` of `model` in
/// the order given, a tab between cells and a line break after each row.
/// A tab or line break inside a cell becomes a space.
QString rowsAsTabSeparatedText(const QAbstractItemModel& model, const QList<int>& rows);

} // namespace relinkor::ui
