// What the main window keeps of the user's choices when it reads the open
// file again: each equalizer list the user has chosen in since the file was
// opened keeps that choice through every reload (an edit, undo, redo,
// restore); an untouched list shows memory A11's value; opening and Close
// start afresh. The drive option is never reset. Each row is a sequence of
// events and what the lists and the option group show after it.

#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"

#include <QAbstractButton>
#include <QtTest>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

/// The floppy fixture open: record 0 holds 400Hz / 5db / 6kHz / -3db.
struct OpenWindow : MainWindowHarness {
    ScopedDataHome home;
    QString path;

    OpenWindow() {
        path = write("song.ups", floppyFixture());
        open(path);
    }

    /// "LGain=3db" chooses an entry, "option=ZIP" a drive; "savStyle",
    /// "savMidi", "savEQ" press a button; "undo", "redo", "close" and
    /// "open" (the same file) use the menu; "restore" restores the newest
    /// backup.
    void run(const QString& event) {
        const QStringList parts = event.split(QLatin1Char('='));
        if (parts.size() == 2 && parts[0] == QLatin1String("option")) {
            click(parts[1].toLatin1().constData());
        } else if (parts.size() == 2) {
            choose(parts[0].toLatin1().constData(), parts[1]);
        } else if (event == QLatin1String("undo")) {
            action("Undo")->trigger();
        } else if (event == QLatin1String("redo")) {
            action("Redo")->trigger();
        } else if (event == QLatin1String("close")) {
            action("Close")->trigger();
        } else if (event == QLatin1String("open")) {
            open(path);
        } else if (event == QLatin1String("restore")) {
            whenRestoreDialogShows([](ui::RestoreDialog& dialog) {
                auto* restore = dialog.findChild<QAbstractButton*>(QStringLiteral("cmdRestore"));
                QTest::mouseClick(restore, Qt::LeftButton); // the newest row is selected
            });
            action("Restore")->trigger();
        } else {
            click(event.toLatin1().constData());
        }
    }

    QString shown() {
        return QStringList{listText("LFreq"), listText("LGain"), listText("HFreq"),
                           listText("HGain")}
            .join(QLatin1Char('/'));
    }
};

} // namespace

class KeptChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void listsAfterEvents_data();
    void listsAfterEvents();
    void toolTipSaysWhatA11Holds();
};

void KeptChoicesTest::listsAfterEvents_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("lists"); // L-Freq/L-Gain/H-Freq/H-Gain
    QTest::addColumn<QString>("option");

    const QString file = QStringLiteral("400Hz/5db/6kHz/-3db");
    QTest::newRow("opened: memory A11's values") << QStringList{} << file << "Floppy";
    QTest::newRow("a style relink keeps the four choices")
        << QStringList{"LFreq=200Hz", "LGain=3db", "HFreq=3kHz", "HGain=-2db", "savStyle"}
        << "200Hz/3db/3kHz/-2db"
        << "Floppy";
    QTest::newRow("an untouched list keeps A11's value")
        << QStringList{"LGain=3db", "savMidi"} << "400Hz/3db/6kHz/-3db"
        << "Floppy";
    QTest::newRow("the relink's undo and redo keep them")
        << QStringList{"option=ID2", "LGain=3db", "savStyle", "undo", "redo", "undo"}
        << "400Hz/3db/6kHz/-3db"
        << "ID2";
    QTest::newRow("the equalizer edit's undo keeps the choice it wrote")
        << QStringList{"LGain=12db", "savEQ", "undo"} << "400Hz/12db/6kHz/-3db"
        << "Floppy";
    QTest::newRow("a choice made after the edit survives its undo")
        << QStringList{"LGain=12db", "savEQ", "LGain=-7db", "undo"} << "400Hz/-7db/6kHz/-3db"
        << "Floppy";
    QTest::newRow("a restore keeps them")
        << QStringList{"savMidi", "HGain=4db", "restore"} << "400Hz/5db/6kHz/4db"
        << "Floppy";
    QTest::newRow("opening the file again starts afresh")
        << QStringList{"LGain=3db", "savStyle", "open"} << file << "Floppy";
    QTest::newRow("Close starts afresh")
        << QStringList{"LGain=3db", "close"} << "200Hz/0db/3kHz/0db"
        << "Floppy";
    QTest::newRow("Close, then open: A11's values")
        << QStringList{"LGain=3db", "close", "open"} << file << "Floppy";
    QTest::newRow("the drive option survives Close and opening")
        << QStringList{"option=ZIP", "close", "open", "savStyle"} << file << "ZIP";
}

void KeptChoicesTest::listsAfterEvents() {
    QFETCH(QStringList, events);
    QFETCH(QString, lists);
    QFETCH(QString, option);
    OpenWindow h;
    for (const QString& event : events) {
        h.run(event);
    }
    QCOMPARE(h.shown(), lists);
    QVERIFY(h.find<QAbstractButton>(option.toLatin1().constData())->isChecked());
    // What the Memories window previews and the next edit writes is what the lists show.
    const EditChoices choices = h.window.editChoices();
    QCOMPARE(choices.equalizer[EqBand::LowGain],
             std::optional<int>(h.find<QComboBox>("LGain")->currentIndex()));
}

void KeptChoicesTest::toolTipSaysWhatA11Holds() {
    OpenWindow h;
    auto* lowGain = h.find<QComboBox>("LGain");
    QCOMPARE(lowGain->toolTip(), QString());
    h.run("LGain=3db");
    QCOMPARE(lowGain->toolTip(), QStringLiteral("Chosen: 3db; memory A11 holds 5db"));
    h.run("savStyle");
    QCOMPARE(lowGain->toolTip(), QStringLiteral("Chosen: 3db; memory A11 holds 5db"));
    h.run("savEQ"); // A11 now holds the choice
    QCOMPARE(lowGain->toolTip(), QString());
    h.run("undo");
    QCOMPARE(lowGain->toolTip(), QStringLiteral("Chosen: 3db; memory A11 holds 5db"));
    h.run("LGain=5db"); // chosen back to what A11 holds
    QCOMPARE(lowGain->toolTip(), QString());
    h.run("LGain=3db");
    h.run("close");
    QCOMPARE(lowGain->toolTip(), QString());
}

QTEST_MAIN(KeptChoicesTest)
#include "KeptChoicesTest.moc"
