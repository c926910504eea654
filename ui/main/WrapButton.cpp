#include "ui/main/WrapButton.h"

#include "ui/look/WindowStyle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace relinkor::ui {

WrapButton::WrapButton(const QString& caption, const QColor& background, QWidget* parent)
    : QPushButton(caption, parent) {
    WindowStyle::setFace(this, background);
    setAutoDefault(false);
    setDefault(false);
}

QRect WrapButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and focus frame; the caption is drawn here so
    // that it can take more than one line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    style()->drawItemText(&painter, captionRect(), kCaptionFlags, option.palette, isEnabled(),
                          caption, QPalette::ButtonText);
}

} // namespace relinkor::ui
