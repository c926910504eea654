#include "ui/layout/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace relinkor::ui {

namespace {
constexpr int kTextInset = 2;
}

QRect ElidedLabel::textArea() const {
    return contentsRect().adjusted(kTextInset, 0, -kTextInset, 0);
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, textArea().width());
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    style()->drawItemText(&painter, textArea(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace relinkor::ui
