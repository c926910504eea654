#pragma once
// A one-line label (with a border, if given one) that shows a text too wide for it with an
// ellipsis in the middle instead of cutting it off; text() stays whole.

#include "ui/layout/CaptionArea.h"

#include <QLabel>

namespace relinkor::ui {

class ElidedLabel : public QLabel, public CaptionArea {
    Q_OBJECT
public:
    using QLabel::QLabel;

    /// The text as it is drawn: text() itself when it fits.
    QString shownText() const;
    /// Where the text is drawn: inside the border, a little in from its sides.
    QRect textArea() const;

    /// Measured whole, on one line, in the text area.
    QRect captionArea() const override { return textArea(); }
    int captionFlags() const override { return 0; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace relinkor::ui
