/*
 * Sets up what Escape does in a window: a window-wide shortcut closes it, and an event filter on a
 * line edit takes the key first while the field holds text.
 */
#include "ui/look/EscapeKey.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace relinkor::ui {

namespace {

bool isPlainEscape(const QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

/// Takes Escape from the window's shortcut while the filter holds text.
class FilterEscape : public QObject {
public:
    explicit FilterEscape(QLineEdit& filter) : QObject(&filter), filter_(filter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &filter_ || !isPlainEscape(*event) || filter_.text().isEmpty()) {
            return false;
        }
        // Qt offers the key as a ShortcutOverride first; accepting that keeps the shortcut from
        // closing the window and brings the key back as a KeyPress. Only then is the text cleared:
        // done earlier, the KeyPress would find the field empty and pass through.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            filter_.clear();
        }
        return true;
    }

private:
    QLineEdit& filter_;
};

} // namespace

void closeWithEscape(QWidget& window, const char* name, const QString& caption) {
    auto* close = new QAction(caption, &window);
    close->setObjectName(QString::fromLatin1(name));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}

void clearWithEscapeFirst(QLineEdit& filter) {
    filter.installEventFilter(new FilterEscape(filter));
}

} // namespace relinkor::ui
