/*
 * Lets the base class paint a table cell, then lays four filled strips along the inside of its
 * edges. This happens where the cell is selected and the model marks it as changed. The strips'
 * colour comes from the option's palette at each paint, so it follows a palette change.
 */
#include "ui/memories/ChangeFrameDelegate.h"

#include "ui/look/Contrast.h"
#include "ui/memories/MemoryTableModel.h"

#include <QPainter>
#include <QStyle>

namespace relinkor::ui {

namespace {

constexpr int kFrameWidth = 2;
constexpr double kFrameRatio = 3.0;

/// The colour group the style paints the selection of `option` in.
QPalette::ColorGroup groupOf(const QStyleOptionViewItem& option) {
    // Tested first, so a disabled view in an active window still counts as Disabled.
    if (!(option.state & QStyle::State_Enabled)) {
        return QPalette::Disabled;
    }
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

} // namespace

void ChangeFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The base class must paint first, or the cell's background would cover the frame.
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_Selected) ||
        !index.data(MemoryTableModel::ChangedRole).toBool()) {
        return;
    }
    const QColor highlight = option.palette.color(groupOf(option), QPalette::Highlight);
    const QColor frame = colourApartFrom(highlight, option.palette, kFrameRatio);
    const QRect cell = option.rect;
    painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), kFrameWidth), frame);
    // QRect::bottom() is the last row inside the cell: with top 0 and height 20 it is 19, and the
    // strip covers rows 18 and 19.
    painter->fillRect(
        QRect(cell.left(), cell.bottom() - kFrameWidth + 1, cell.width(), kFrameWidth), frame);
    painter->fillRect(QRect(cell.left(), cell.top(), kFrameWidth, cell.height()), frame);
    painter->fillRect(QRect(cell.right() - kFrameWidth + 1, cell.top(), kFrameWidth, cell.height()),
                      frame);
}

} // namespace relinkor::ui
