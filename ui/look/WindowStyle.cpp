#include "ui/look/WindowStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace relinkor::ui {

namespace {

// Marks a button drawn as a flat face.
constexpr char kFace[] = "relinkorFace";

// Pixels from the button's edge: a one-pixel border, one pixel of face, the
// focus frame two pixels wide, then the caption with a pixel of air.
constexpr int kBorder = 1;
constexpr int kFocusInset = 2;
constexpr int kFocusWidth = 2;
constexpr int kCaptionInset = kFocusInset + kFocusWidth + 1;

// The design's sizes at scale 1, in pixels: the indicator of an option button
// or a check box, the spacing after it, the drop-down button of a list. At a
// larger scale they grow with the window, never below the style's own sizes.
constexpr int kDesignIndicator = 13;
constexpr int kDesignIndicatorSpacing = 4;
constexpr int kDesignListArrow = 15;

const QColor kBorderColour(64, 64, 64);
const QColor kDisabledBorderColour(150, 150, 150);

bool hasFace(const QWidget* widget) {
    return widget && widget->property(kFace).toBool();
}

QStyle* applicationBaseStyle() {
    // A fresh instance of the application's style: the proxy owns its base.
    const QString name = QApplication::style() ? QApplication::style()->name() : QString();
    QStyle* base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    return base ? base : QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

WindowStyle::WindowStyle(QObject* owner) : QProxyStyle(applicationBaseStyle()) {
    setParent(owner);
}

void WindowStyle::setScale(double scale) {
    scale_ = scale > 0 ? scale : 1.0;
}

void WindowStyle::applyTo(QWidget& root) {
    root.setStyle(this);
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        widget->setStyle(this);
    }
}

int WindowStyle::scaled(int pixels) const {
    return static_cast<int>(std::lround(pixels * scale_));
}

QColor WindowStyle::disabledFace(const QColor& face) {
    // Two thirds of the way to white: plainly paler than the enabled face,
    // and still of its hue.
    const auto towardsWhite = [](int channel) { return channel + (255 - channel) * 2 / 3; };
    return QColor(towardsWhite(face.red()), towardsWhite(face.green()), towardsWhite(face.blue()));
}

void WindowStyle::setFace(QAbstractButton* button, const QColor& face) {
    button->setProperty(kFace, true);
    QPalette colours = button->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Button, face);
        colours.setColor(group, QPalette::ButtonText, captionColour());
    }
    colours.setColor(QPalette::Disabled, QPalette::Button, disabledFace(face));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, disabledCaptionColour());
    button->setPalette(colours);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return std::max(base, scaled(kDesignIndicator));
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return std::max(base, scaled(kDesignIndicatorSpacing));
    default:
        return base;
    }
}

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) {
        // A plain list that drops down in the list's own colours, not a menu
        // in the menu colours.
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect WindowStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (hasFace(widget)) {
        switch (element) {
        case SE_PushButtonContents:
            return option->rect.adjusted(kCaptionInset, kFocusInset + 1, -kCaptionInset,
                                         -(kFocusInset + 1));
        case SE_PushButtonFocusRect:
            return option->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        default:
            break;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub, const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox) {
        return base;
    }
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int grown = std::max(0, scaled(kDesignListArrow) - arrow.width());
    if (grown == 0) {
        return base;
    }
    if (sub == SC_ComboBoxArrow) {
        return base.adjusted(-grown, 0, 0, 0);
    }
    if (sub == SC_ComboBoxEditField) {
        return base.adjusted(0, 0, -grown, 0);
    }
    return base;
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (hasFace(widget) && element == PE_PanelButtonCommand) {
        const bool enabled = option->state & State_Enabled;
        const bool pressed = option->state & (State_Sunken | State_On);
        QColor face = option->palette.color(QPalette::Button);
        if (pressed) {
            face = face.darker(115);
        }
        painter->save();
        painter->fillRect(option->rect, face);
        painter->setPen(QPen(enabled ? kBorderColour : kDisabledBorderColour, kBorder));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    if (hasFace(widget) && element == PE_FrameFocusRect) {
        painter->save();
        QPen pen(option->palette.color(QPalette::ButtonText), kFocusWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The pen is centred on the path: half its width inside the rect.
        painter->drawRect(QRectF(option->rect)
                              .adjusted(kFocusWidth / 2.0, kFocusWidth / 2.0, -kFocusWidth / 2.0,
                                        -kFocusWidth / 2.0));
        painter->restore();
        return;
    }
    if (hasFace(widget) && element == PE_FrameDefaultButton) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && hasFace(widget) && (option->state & State_HasFocus)) {
        // Whatever the style does for focus, the face shows it plainly.
        QStyleOption frame(*option);
        frame.rect = proxy()->subElementRect(SE_PushButtonFocusRect, option, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}

void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !list || !(list->subControls & SC_ComboBoxArrow)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The list without its arrow, then an arrow that grows with the window.
    QStyleOptionComboBox withoutArrow(*list);
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);

    const QRect area = proxy()->subControlRect(CC_ComboBox, list, SC_ComboBoxArrow, widget);
    const qreal width = std::max<qreal>(5.0, std::floor(area.width() * 0.45));
    const qreal height = std::ceil(width / 2.0);
    const QPointF centre = QRectF(area).center();
    QPainterPath arrow;
    arrow.moveTo(centre.x() - width / 2.0, centre.y() - height / 2.0);
    arrow.lineTo(centre.x() + width / 2.0, centre.y() - height / 2.0);
    arrow.lineTo(centre.x(), centre.y() + height / 2.0);
    arrow.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(list->palette.color(QPalette::ButtonText));
    painter->drawPath(arrow);
    painter->restore();
}

} // namespace relinkor::ui
