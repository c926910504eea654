#pragma once
// A push button drawn in its own background colour whose caption wraps onto
// further lines when it is too wide for the button.

#include "ui/layout/CaptionArea.h"

#include <QColor>
#include <QPushButton>

namespace relinkor::ui {

class WrapButton : public QPushButton, public CaptionArea {
    Q_OBJECT
public:
    WrapButton(const QString& caption, const QColor& background, QWidget* parent);

    /// Where the caption is drawn, word-wrapped and centred.
    QRect captionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

    QRect captionArea() const override { return captionRect(); }
    int captionFlags() const override { return kCaptionFlags; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace relinkor::ui
