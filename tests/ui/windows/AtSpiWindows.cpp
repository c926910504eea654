// The program's windows for a screen reader's test (atspi_check.py): the
// main window with a file open, the Performance Memories window and the
// restore dialog, shown on a real display with the accessibility bridge on.
// Prints "ready" once they are shown; then reads commands, one a line:
// "preview" chooses the first edit in the Preview list; "open" opens another
// file and prints the main window's two summaries then, "summaries STYLES\tMIDIS";
// "quit" ends.

#include "tests/ui/main/MainWindowHarness.h"
#include "ui/memories/MemoriesWindow.h"
#include "ui/restore/RestoreDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

std::vector<BackupDescription> twoBackups() {
    BackupDescription newest;
    newest.entry.path = "/backups/2.ups";
    newest.when = "2026-12-31 10:00:02";
    for (int i = 0; i < 10; ++i) {
        newest.statistics.styles.add(2);
        if (i < 5) {
            newest.statistics.midis.add(link::kZip);
        }
    }
    newest.styles = "10 links to ID2";
    newest.midis = "5 links to ZIP (ID5)";
    newest.equalizer = "400Hz / 5db / 6kHz / -3db";
    newest.entry.followingChange = "Styles relink";
    BackupDescription oldest = newest;
    oldest.entry.path = "/backups/1.ups";
    oldest.when = "2026-12-31 10:00:01";
    oldest.statistics.styles = {};
    for (int i = 0; i < 10; ++i) {
        oldest.statistics.styles.add(link::kFloppy);
    }
    oldest.styles = "10 links to Floppy (FDD)";
    return {newest, oldest};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindowHarness harness;
    harness.open(harness.write("PERFORM.UPS", floppyFixture()));
    harness.action("OpenFrmMemories")->trigger();
    auto* memories = harness.window.findChild<ui::MemoriesWindow*>();
    ui::RestoreDialog restore(QStringLiteral("PERFORM.UPS"), QStringLiteral("/backups"),
                              twoBackups());
    restore.setModal(false);
    restore.show();

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        std::string command;
        if (!std::getline(std::cin, command) || command == "quit") {
            app.quit();
        } else if (command == "preview") {
            memories->findChild<QComboBox*>(QStringLiteral("previewChoice"))->setCurrentIndex(1);
        } else if (command == "open") {
            UpsFixture other;
            for (std::size_t r = 0; r < 3; ++r) {
                other.externalStyle(r, "POP1", link::kZip).song(r, "SONG", 3);
            }
            harness.open(harness.write("OTHER.UPS", other));
            std::cout << "summaries " << harness.text("lblStyles").toStdString() << '\t'
                      << harness.text("lblMidis").toStdString() << std::endl;
        }
    });
    std::cout << "ready" << std::endl;
    return app.exec();
}
