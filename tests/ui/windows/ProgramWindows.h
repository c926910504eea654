#pragma once
// Every window of the program, reached from the main window as a user would
// reach it: the main window itself, then whatever each of its menu entries
// and buttons opens, modal or modeless. New windows are found without being
// named here.

#include "tests/ui/main/MainWindowHarness.h"
#include "ui/print/PrintDialogs.h"

#include <QString>
#include <functional>

class QWidget;

namespace relinkor::testing {

/// The print dialog and preview are the toolkit's own windows, not the
/// program's: printing is cancelled and the preview drawn nowhere.
struct NoPrintDialogs : ui::PrintDialogs {
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void showPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override {}
};

/// Whether the windows are visited with the file loaded or with none open.
enum class FileState { Loaded, NoFile };

/// The main window with a file loaded that enables every command.
struct ProgramWindows {
    /// Settings a window keeps go to a folder of this test process alone.
    static bool keepSettingsApart();

    bool settingsApart = keepSettingsApart();
    MainWindowHarness harness;
    QString upsFile = harness.write("PERFORM.UPS", floppyFixture());

    NoPrintDialogs printDialogs;

    ProgramWindows();

    void loadFile() { harness.open(upsFile); }

    /// Calls `visit` with the main window, then with each window that a menu
    /// entry or a button of the main window opens, while that window is
    /// open, and closes it afterwards. `how` says what opened it ("start",
    /// "menu Help/RLK Help", "button Style copying"). The file is loaded
    /// again before each entry is tried, or closed for `FileState::NoFile`.
    void visitEach(const std::function<void(QWidget& window, const QString& how)>& visit,
                   FileState state = FileState::Loaded);
};

/// A name for pictures and messages: the window's object name, or its class.
QString windowLabel(const QWidget& window);

/// Saves a picture of `window` as `<name>.png` in $RELINKOR_SCREENSHOTS, when set.
void saveScreenshot(QWidget& window, const QString& name);

/// The device pixel ratio of the screen the tests run on, as "1.0", "2.0".
QString scaleTag();

} // namespace relinkor::testing
