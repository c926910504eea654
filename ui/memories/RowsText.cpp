/*
 * Writes a title line and then one line for each requested row, reading headers and cells through
 * the model's own interface.
 */
#include "ui/memories/RowsText.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace relinkor::ui {

namespace {

// A stray tab would shift the later cells by a column and a line break would split the row. Each
// character is replaced singly, so "\r\n" leaves two spaces.
QString cellText(QString text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            c = u' ';
        }
    }
    return text;
}

} // namespace

QString rowsAsTabSeparatedText(const QAbstractItemModel& model, const QList<int>& rows,
                               const QString& rowHeaderTitle, int role) {
    QString text;
    const int columns = model.columnCount();
    QStringList cells{cellText(rowHeaderTitle)};
    for (int c = 0; c < columns; ++c) {
        cells << cellText(model.headerData(c, Qt::Horizontal).toString());
    }
    text += cells.join(u'\t') + u'\n';
    for (int row : rows) {
        cells = QStringList{cellText(model.headerData(row, Qt::Vertical).toString())};
        for (int c = 0; c < columns; ++c) {
            cells << cellText(model.index(row, c).data(role).toString());
        }
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace relinkor::ui
