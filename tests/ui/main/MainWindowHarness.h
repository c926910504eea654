#pragma once
// A main window on scripted dialogs, with helpers to write synthetic UPS
// files and to drive the window's commands as a user would.

#include "tests/support/UpsFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/look/Accessibility.h"
#include "ui/main/MainWindow.h"
#include "ui/restore/RestoreDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace relinkor::testing {

/// A file whose styles are all on the floppy and whose songs are on ZIP:
/// records 0-9 have an external style, records 0-4 a song; record 0's
/// equalizer is 400Hz / 5db / 6kHz / -3db.
inline UpsFixture floppyFixture() {
    UpsFixture fixture;
    for (std::size_t r = 0; r < 10; ++r) {
        fixture.externalStyle(r, "STYLE" + std::to_string(r), 255);
    }
    for (std::size_t r = 0; r < 5; ++r) {
        fixture.song(r, "SONG" + std::to_string(r) + "   ", 5);
    }
    fixture.equalizer(0, 1, 69, 1, 61);
    return fixture;
}

/// Settings the windows keep go to a folder of this test process alone,
/// set before the first window reads them.
inline bool keepSettingsApart() {
    static QTemporaryDir folder;
    static const bool set = qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    return set;
}

struct MainWindowHarness {
    bool settingsApart = keepSettingsApart();
    TempDir dir;
    ScriptedPlatformTools platform;
    ui::MainWindow window{platform};

    MainWindowHarness() {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    QString write(const std::string& name, const UpsFixture& fixture) {
        const auto path = dir / name;
        fixture.writeTo(path);
        return QString::fromStdString(path.string());
    }

    template <typename T = QWidget> T* find(const char* name) {
        T* control = window.findChild<T*>(QString::fromLatin1(name));
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }
    QAction* action(const char* name) { return find<QAction>(name); }
    /// A menu entry's caption as it is read, without the '&' of its access key.
    QString caption(const char* name) { return ui::readableCaption(action(name)->text()); }
    QString text(const char* label) { return find<QLabel>(label)->text(); }
    QString listText(const char* list) { return find<QComboBox>(list)->currentText(); }
    bool enabled(const char* control) { return find<QWidget>(control)->isEnabled(); }

    /// "Open..." with `path` chosen in the dialog ("" cancels it).
    void open(const QString& path) {
        platform.setNextFileName(path);
        action("Open")->trigger();
    }
    void click(const char* button) {
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }
    void choose(const char* list, const QString& entry) {
        auto* combo = find<QComboBox>(list);
        combo->setCurrentIndex(combo->findText(entry));
    }
};

/// Runs `inDialog` on the restore dialog once it is shown modally, then
/// makes sure it is closed, so that the test never waits on it.
inline void whenRestoreDialogShows(const std::function<void(ui::RestoreDialog&)>& inDialog) {
    QTimer::singleShot(0, [inDialog] {
        auto* dialog = qobject_cast<ui::RestoreDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no restore dialog shown");
            return;
        }
        inDialog(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

} // namespace relinkor::testing
