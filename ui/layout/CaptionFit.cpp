#include "ui/layout/CaptionFit.h"

#include "ui/layout/CaptionArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace relinkor::ui {

namespace {

bool ownCaptionFits(const QWidget& control, const CaptionArea& caption, const QString& text) {
    return textFits(control.fontMetrics(), caption.captionArea(), text, caption.captionFlags());
}

bool optionCaptionFits(const QRadioButton& option, const QString& text) {
    // The size hint covers the indicator, its spacing and the caption.
    QRadioButton probe(text);
    probe.setFont(option.font());
    probe.setStyle(option.style());
    return probe.sizeHint().width() <= option.width() &&
           option.fontMetrics().height() <= option.height();
}

bool checkBoxCaptionFits(const QCheckBox& box, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = text;
    const QRect area = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return textFits(box.fontMetrics(), area, text);
}

bool pushButtonCaptionFits(const QPushButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect area =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // A pixel of air on each side, so that the caption does not touch the
    // button's edge.
    return textFits(button.fontMetrics(), area.adjusted(1, 0, -1, 0), text);
}

QRect groupTitleRect(const QGroupBox& box, const QString& title) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = title;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}

bool groupCaptionFits(const QGroupBox& box, const QString& title) {
    const QRect titleRect = groupTitleRect(box, title);
    // The style sizes the title's rectangle from the text itself, some from
    // its ink rather than its advance (which may end in blank bearing): what
    // must fit is the ink, and the rectangle must lie within the frame.
    if (box.fontMetrics().boundingRect(title).width() > titleRect.width() ||
        titleRect.right() >= box.width()) {
        return false;
    }
    // A control that stands over the caption hides part of it.
    for (const QObject* child : box.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isHidden() && widget->geometry().intersects(titleRect)) {
            return false;
        }
    }
    return true;
}

/// Where the list's style draws its entry: one pixel in from each side of
/// the edit field.
QRect listEntryArea(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    return field.adjusted(1, 0, -1, 0);
}

bool listEntryFits(const QComboBox& list, const QString& entry) {
    return textFits(list.fontMetrics(), listEntryArea(list), entry);
}

bool progressTextFits(const QProgressBar& bar, const QString& text) {
    return textFits(bar.fontMetrics(), bar.rect().adjusted(2, 1, -2, -1), text);
}

/// `caption` as drawn: an access key's '&' is not, a doubled one is one.
QString withoutAccessKey(const QString& caption) {
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        drawn += caption[i];
    }
    return drawn;
}

/// A control hidden by itself or with a part it stands in, where a layout
/// places that hidden widget: it gets its room only once shown, so its size
/// now says nothing. (A control placed by hand keeps its place.)
bool hiddenInALayout(const QWidget& control, const QWidget& root) {
    for (const QWidget* widget = &control; widget && widget != &root;
         widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        if (widget->isHidden() && parent && parent->layout() &&
            parent->layout()->indexOf(widget) >= 0) {
            return true;
        }
    }
    return false;
}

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
        return {withoutAccessKey(button->text())};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A label draws an access key only for the control it names.
        return {label->buddy() ? withoutAccessKey(label->text()) : label->text()};
    }
    if (const auto* bar = qobject_cast<const QProgressBar*>(&control)) {
        return {bar->text()};
    }
    return {};
}

} // namespace

bool textFits(const QFontMetrics& metrics, const QRect& area, const QString& text, int flags) {
    if (flags & Qt::TextWordWrap) {
        const QRect needed = metrics.boundingRect(area, flags, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    }
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
}

void fitListToEntries(QComboBox& list) {
    int widest = 0;
    for (int i = 0; i < list.count(); ++i) {
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.itemText(i)));
    }
    const int frame = list.width() - listEntryArea(list).width();
    list.setMinimumWidth(std::max(list.sizeHint().width(), widest + frame));
}

bool captionFits(const QWidget& control, const QString& text) {
    if (text.isEmpty()) {
        return true;
    }
    if (const auto* caption = dynamic_cast<const CaptionArea*>(&control)) {
        return ownCaptionFits(control, *caption, text);
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        return optionCaptionFits(*option, text);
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
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        return listEntryFits(*list, text);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int flags = label->wordWrap() ? int(label->alignment()) | Qt::TextWordWrap : 0;
        return textFits(label->fontMetrics(), label->contentsRect(), text, flags);
    }
    if (const auto* bar = qobject_cast<const QProgressBar*>(&control)) {
        return progressTextFits(*bar, text);
    }
    return true;
}

QStringList clippedCaptions(const QWidget& root,
                            const QHash<const QWidget*, QStringList>& alsoShown) {
    QStringList clipped;
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        if (hiddenInALayout(*control, root) && !alsoShown.contains(control)) {
            continue;
        }
        const QStringList texts = captionsOf(*control) + alsoShown.value(control);
        for (const QString& text : texts) {
            if (!captionFits(*control, text)) {
                clipped << control->objectName() + QStringLiteral(": ") + text;
            }
        }
    }
    return clipped;
}

} // namespace relinkor::ui
