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
    // Whole where its advance, in whole pixels as the window's fit measures
    // it, is no wider than the area: the eliding alone would cut a text of
    // the area's very width for the fraction of a pixel its glyphs add, which
    // the inset takes.
    const int width = textArea().width();
    if (fontMetrics().horizontalAdvance(text()) <= width) {
        return text();
    }
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, width);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    style()->drawItemText(&painter, textArea(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace relinkor::ui
