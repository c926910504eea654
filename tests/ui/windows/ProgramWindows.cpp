/*
 * Finds the program's windows by working its main window: push buttons and menu entries are
 * gathered as openers, fired one after another, and the windows that appear are handed to a
 * callback. Before each opener the file is brought to the wanted state and the open windows are
 * noted, so that new ones can be told from old. Modal windows are caught by a timer while the
 * opener is still running, modeless ones by a second look afterwards.
 */
#include "tests/ui/windows/ProgramWindows.h"

#include "ui/print/SetListPrinting.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

namespace relinkor::testing {

namespace {

// One of the two pointers is set, by kind of opener. Both turn null if their object is destroyed,
// and then nothing is fired.
struct Opener {
    QString how;
    QPointer<QAction> action;
    QPointer<QPushButton> button;
};

QString plainCaption(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Descends into submenus and records only the entries at the ends: "&RLK Help" under the path
// "Help" becomes "menu Help/RLK Help".
void addMenuEntries(QMenu* menu, const QString& path, QList<Opener>& openers) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QString entry = path + QLatin1Char('/') + plainCaption(action->text());
        if (action->menu()) {
            addMenuEntries(action->menu(), entry, openers);
        } else {
            openers.push_back({QStringLiteral("menu ") + entry, action, nullptr});
        }
    }
}

QList<Opener> openersOf(QWidget& main) {
    // The buttons come first: their changes leave backups of the file, so
    // that "Restore from backup..." then opens its dialog.
    QList<Opener> openers;
    for (QPushButton* button : main.findChildren<QPushButton*>()) {
        openers.push_back(
            {QStringLiteral("button ") + plainCaption(button->text()), nullptr, button});
    }
    if (auto* bar = main.findChild<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->menu()) {
                addMenuEntries(action->menu(), plainCaption(action->text()), openers);
            }
        }
    }
    return openers;
}

// Types are compared whole, not bit by bit, because Qt's window types share bits: Dialog and Popup
// both contain Window.
bool isWindowProper(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           type != Qt::Desktop;
}

QList<QWidget*> openWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && isWindowProper(widget)) {
            windows << widget;
        }
    }
    return windows;
}

// The window may delete itself on closing, hence the guarded pointer. Waiting stops after 50
// rounds, and deferred deletions are sent explicitly because processEvents() alone may leave them
// pending.
void closeAndWait(QWidget* window) {
    QPointer<QWidget> watched(window);
    watched->close();
    for (int i = 0; i < 50 && watched && watched->isVisible(); ++i) {
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

ProgramWindows::ProgramWindows() {
    // Replaced before any opener can fire, so that printing never waits on a toolkit dialog.
    harness.window.findChild<ui::SetListPrinting*>(QStringLiteral("setListPrinting"))
        ->setPrintDialogs(printDialogs);
    loadFile();
}

bool ProgramWindows::keepSettingsApart() {
    // The qualifier reaches the namespace's function; without it this method would call itself
    // forever.
    return testing::keepSettingsApart();
}

void ProgramWindows::visitEach(
    const std::function<void(QWidget& window, const QString& how)>& visit, FileState state) {
    QWidget& main = harness.window;
    const auto prepare = [&] {
        if (state == FileState::Loaded) {
            loadFile();
        } else {
            harness.action("Close")->trigger();
        }
    };
    // The loaded state needs no step here: the constructor and the end of each run leave the file
    // loaded.
    if (state == FileState::NoFile) {
        prepare();
    }
    visit(main, QStringLiteral("start"));
    for (const Opener& opener : openersOf(main)) {
        prepare();
        // An earlier opener may have hidden the main window.
        if (!main.isVisible()) {
            main.show();
        }
        if (opener.button && !opener.button->isEnabled()) {
            continue;
        }
        const QList<QWidget*> before = openWindows();
        QSet<QWidget*> seen;
        // A modal window runs its own event loop: it is visited from there.
        QTimer modalWatch;
        modalWatch.setInterval(0);
        QObject::connect(&modalWatch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && !before.contains(modal) && !seen.contains(modal)) {
                // Marked before the visit, so that neither a later tick nor the look after the
                // trigger visits it again.
                seen.insert(modal);
                visit(*modal, opener.how);
                // Closing ends the modal loop, which lets the trigger() or click() below return.
                modal->close();
            }
        });
        modalWatch.start();
        if (opener.action) {
            opener.action->trigger();
        } else if (opener.button) {
            opener.button->click();
        }
        modalWatch.stop();
        // Lets windows whose showing was only queued appear before the second look.
        QCoreApplication::processEvents();
        for (QWidget* window : openWindows()) {
            if (!before.contains(window) && !seen.contains(window) && window != &main) {
                seen.insert(window);
                visit(*window, opener.how);
                closeAndWait(window);
            }
        }
    }
    // Whatever state was asked for, the caller gets back a visible main window with the file
    // loaded.
    loadFile();
    if (!main.isVisible()) {
        main.show();
    }
}

QString windowLabel(const QWidget& window) {
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                         : window.objectName();
}

void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

QString scaleTag() {
    return QString::number(QGuiApplication::primaryScreen()->devicePixelRatio(), 'f', 1);
}

} // namespace relinkor::testing
