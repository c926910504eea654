/*
 * Measures captions against the room their controls draw them in, without changing the controls.
 * clippedCaptions() walks the visible widgets under a root, takes their texts from captionsOf()
 * and puts them to captionFits(), which chooses a measure by the control's class. The measures ask
 * the control's own font and, for frames, lists and option buttons, its style, so an answer holds
 * until the size, font or style changes.
 */
#include "ui/main/CaptionFit.h"

#include "ui/main/ElidedLabel.h"
#include "ui/main/WrapButton.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

namespace relinkor::ui {

namespace {

// Both limits are inclusive: a text 80 pixels wide fits an area 80 wide and fails at 79. The
// height is that of a line of the font, whatever letters the text has.
bool fitsOneLine(const QFontMetrics& metrics, const QRect& area, const QString& text) {
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
}

bool buttonCaptionFits(const WrapButton& button, const QString& text) {
    const QRect area = button.captionRect();
    // boundingRect() may return more than the area it is given when the text does not go in, and
    // that excess is what the comparison finds.
    const QRect needed = button.fontMetrics().boundingRect(area, WrapButton::kCaptionFlags, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

bool optionCaptionFits(const QRadioButton& option, const QString& text) {
    // The size hint covers the indicator, its spacing and the caption.
    QRadioButton probe(text);
    // The probe has no parent to inherit from. Without the option's font and style its size hint
    // would be worked out from the application's defaults.
    probe.setFont(option.font());
    probe.setStyle(option.style());
    return probe.sizeHint().width() <= option.width() &&
           option.fontMetrics().height() <= option.height();
}

QRect groupTitleRect(const QGroupBox& box, const QString& title) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    // The title comes from the argument, not from the box, so a caption the box does not show yet
    // can be measured too.
    option.text = title;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}

bool groupCaptionFits(const QGroupBox& box, const QString& title) {
    const QRect titleRect = groupTitleRect(box, title);
    // right() is the last column inside the rect, so a box 100 wide has columns 0 to 99, and a
    // title ending in column 100 is already cut.
    if (box.fontMetrics().horizontalAdvance(title) > titleRect.width() ||
        titleRect.right() >= box.width()) {
        return false;
    }
    // A control that stands over the caption hides part of it.
    for (const QObject* child : box.children()) {
        // children() also holds layouts and other objects, which the cast turns into null.
        // isHidden() tells of an explicit hide, so the test also works before the window is shown.
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isHidden() && widget->geometry().intersects(titleRect)) {
            return false;
        }
    }
    return true;
}

bool listEntryFits(const QComboBox& list, const QString& entry) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    // The field is asked of the list's own style: WindowStyle narrows it when it widens the arrow,
    // and the entry has to fit what is left.
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    // The styles draw the entry one pixel in from each side of the field.
    return fitsOneLine(list.fontMetrics(), field.adjusted(1, 0, -1, 0), entry);
}

bool labelCaptionFits(const QLabel& label, const QString& text) {
    QRect area = label.contentsRect();
    // An ElidedLabel is a QLabel as well, but names its own text area, which replaces the contents
    // rect.
    if (qobject_cast<const ElidedLabel*>(&label)) {
        area = static_cast<const ElidedLabel&>(label).textArea();
    }
    return fitsOneLine(label.fontMetrics(), area, text);
}

// A control of another class gives an empty list, so it is measured just for the texts that
// clippedCaptions() gets in alsoShown.
QStringList captionsOf(const QWidget& control) {
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) {
            entries << list->itemText(i);
        }
        return entries;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return {box->title()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return {button->text()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return {label->text()};
    }
    return {};
}

} // namespace

bool captionFits(const QWidget& control, const QString& text) {
    if (text.isEmpty()) {
        return true;
    }
    if (const auto* button = qobject_cast<const WrapButton*>(&control)) {
        return buttonCaptionFits(*button, text);
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        return optionCaptionFits(*option, text);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return groupCaptionFits(*box, text);
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        return listEntryFits(*list, text);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return labelCaptionFits(*label, text);
    }
    return true;
}

QStringList clippedCaptions(const QWidget& root,
                            const QHash<const QWidget*, QStringList>& alsoShown) {
    QStringList clipped;
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        // Visibility relative to the root: the controls count as they would appear with the root
        // shown, even while it is still hidden.
        if (!control->isVisibleTo(&root)) {
            continue;
        }
        // value() gives an empty list for a control that is not in the hash.
        QStringList texts = captionsOf(*control) + alsoShown.value(control);
        for (const QString& text : texts) {
            if (!captionFits(*control, text)) {
                clipped << control->objectName() + QStringLiteral(": ") + text;
            }
        }
    }
    return clipped;
}

} // namespace relinkor::ui
