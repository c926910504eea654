#pragma once
// Draws the cells of the Performance Memories window's tables, and over a
// cell the previewed edit would change, on a selected row, a frame: the
// highlight of the selection covers the cell's tint there, and the frame,
// 3:1 against the highlight, still tells the changed cells from the others.

#include <QStyledItemDelegate>

namespace relinkor::ui {

class ChangeFrameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace relinkor::ui
