#include "ui/copy/CaptionFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace relinkor::ui::copy {

namespace {

bool fitsOneLine(const QFontMetrics& metrics, const QRect& area, const QString& text) {
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
}

bool checkBoxCaptionFits(const QCheckBox& box, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = text;
    const QRect area = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return fitsOneLine(box.fontMetrics(), area, text);
}

bool pushButtonCaptionFits(const QPushButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect area =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // A pixel of air on each side, so that the caption does not touch the
    // button's edge.
    return fitsOneLine(button.fontMetrics(), area.adjusted(1, 0, -1, 0), text);
}

bool groupCaptionFits(const QGroupBox& box, const QString& title) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = title;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect titleRect =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    if (box.fontMetrics().horizontalAdvance(title) > titleRect.width() ||
        titleRect.right() >= box.width()) {
        return false;
    }
    // A control standing over the caption hides part of it.
    for (const QObject* child : box.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isHidden() && widget->geometry().intersects(titleRect)) {
            return false;
        }
    }
    return true;
}

bool progressTextFits(const QProgressBar& bar, const QString& text) {
    return fitsOneLine(bar.fontMetrics(), bar.rect().adjusted(2, 1, -2, -1), text);
}

QString captionOf(const QWidget& control) {
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* bar = qobject_cast<const QProgressBar*>(&control)) {
        return bar->text();
    }
    return {};
}

} // namespace

bool captionFits(const QWidget& control, const QString& text) {
    if (text.isEmpty()) {
        return true;
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        return checkBoxCaptionFits(*box, text);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return pushButtonCaptionFits(*button, text);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return groupCaptionFits(*box, text);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return fitsOneLine(label->fontMetrics(), label->contentsRect(), text);
    }
    if (const auto* bar = qobject_cast<const QProgressBar*>(&control)) {
        return progressTextFits(*bar, text);
    }
    return true;
}

QStringList clippedCaptions(const QWidget& root) {
    QStringList clipped;
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        const QString caption = captionOf(*control);
        if (!captionFits(*control, caption)) {
            clipped << control->objectName() + QStringLiteral(": ") + caption;
        }
    }
    return clipped;
}

} // namespace relinkor::ui::copy
