/*
 * Gives chosen widgets a role, name or relation of their own for assistive technology. Each public
 * call that takes a widget marks it with a dynamic property and drops the accessible interface Qt
 * may already hold for it; at the next question Qt asks the factory here, which reads the mark and
 * builds the matching interface. The factory has to be installed and the mark set before the old
 * interface goes, or Qt could build a plain one again and keep it. A field and its button find
 * each other through properties that hold the other object.
 */
#include "ui/look/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace relinkor::ui {

namespace {

// The dynamic properties that tell the factory below what a widget is.
constexpr char kSeparator[] = "relinkorSeparator";
constexpr char kWindow[] = "relinkorWindow";
constexpr char kLabelledBy[] = "relinkorLabelledBy";
constexpr char kLabels[] = "relinkorLabels";

// An unset property reads as an invalid variant, which yields a null object, and the cast passes
// null on. So null means that the widget does not carry this mark.
QWidget* widgetIn(const QObject* object, const char* property) {
    return qobject_cast<QWidget*>(object->property(property).value<QObject*>());
}

/// A rule between parts of a window.
class SeparatorInterface : public QAccessibleWidget {
public:
    explicit SeparatorInterface(QWidget* line) : QAccessibleWidget(line, QAccessible::Separator) {}
};

/// A label that shows a value (a folder) and is named by the button beside it.
class LabelledFieldInterface : public QAccessibleWidget {
public:
    explicit LabelledFieldInterface(QLabel* field)
        : QAccessibleWidget(field, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // The field's accessible name is the button's caption, so the text on show has to reach
        // the reader as the value.
        if (kind == QAccessible::Value) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // `match` is a set of flags, so one bit is tested and the base's relations stay in the
        // list. The button goes in front of them, for a reader that takes the first label it
        // finds.
        if (match & QAccessible::Label) {
            if (QWidget* button = widgetIn(widget(), kLabelledBy)) {
                found.prepend({QAccessible::queryAccessibleInterface(button), QAccessible::Label});
            }
        }
        return found;
    }
};

/// A push button whose caption also names a field beside it.
class LabellingButtonInterface : public QAccessibleWidget {
public:
    explicit LabellingButtonInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        // The generic widget interface knows nothing of button captions, so the name is read from
        // the button's present text, unless an accessible name was set on it.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return readableCaption(button()->text());
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // A press on a disabled button ends here without effect. animateClick() returns at
            // once and the click follows a moment later, so the caller does not wait for what the
            // button does.
            if (button()->isEnabled()) {
                button()->animateClick();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QWidget* field = widgetIn(widget(), kLabels)) {
                found.append({QAccessible::queryAccessibleInterface(field), QAccessible::Labelled});
            }
        }
        return found;
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

/// Qt keeps an object's interface once made, from the first event about the
/// object on: the next question gets one from the factory below.
void forgetInterface(QObject* object) {
    // The query builds an interface if there is none yet; deleting it by its id leaves Qt without
    // one in either case.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Null leaves the widget to the other factories and to Qt's own interfaces. The marks are tested
// in a fixed order, so a widget marked as a separator stays one whatever else it carries.
QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (widget->property(kSeparator).toBool()) {
        return new SeparatorInterface(widget);
    }
    if (widget->property(kWindow).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (auto* field = qobject_cast<QLabel*>(widget); field && widgetIn(field, kLabelledBy)) {
        return new LabelledFieldInterface(field);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && widgetIn(button, kLabels)) {
        return new LabellingButtonInterface(button);
    }
    return nullptr;
}

/// Installed before the first interface is asked for: Qt keeps each
/// object's interface once it has made it.
void installRoleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void announceAsSeparator(QWidget* line) {
    installRoleFactory();
    line->setProperty(kSeparator, true);
    forgetInterface(line);
}

void announceAsWindow(QWidget* window) {
    installRoleFactory();
    window->setProperty(kWindow, true);
    forgetInterface(window);
}

void labelFieldWith(QLabel* field, QAbstractButton* button) {
    installRoleFactory();
    field->setProperty(kLabelledBy, QVariant::fromValue<QObject*>(button));
    button->setProperty(kLabels, QVariant::fromValue<QObject*>(field));
    // The caption is copied once: if the button's text changes later, the field keeps this name
    // until the call is made again.
    field->setAccessibleName(readableCaption(button->text()));
    // Setting the name raises an accessibility event, which can make Qt build an interface, so
    // both are dropped only after everything is set.
    forgetInterface(field);
    forgetInterface(button);
}

QString readableCaption(const QString& caption) {
    QString readable = caption;
    // A doubled '&' stands for a real one and is parked as \x01 while the single ones go: "Save &&
    // &Open" becomes "Save & Open".
    readable.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    readable.remove(QLatin1Char('&'));
    readable.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return readable;
}

} // namespace relinkor::ui
