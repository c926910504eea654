// The windows in the user's language: the translation that is loaded for a
// locale, the German texts in the windows, each window in German with no
// caption cut (German words are long), and the English texts back once the
// translation is removed.

#include "ui/translation/Translation.h"

#include "tests/support/UpsFixture.h"
#include "tests/ui/support/OpenedFixture.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "tests/ui/translation/German.h"
#include "tests/ui/windows/ProgramWindows.h"
#include "ui/drivecheck/DriveCheckWindow.h"
#include "ui/layout/CaptionFit.h"
#include "ui/layout/ElidedLabel.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <optional>
#include <utility>

using namespace relinkor::testing;

namespace {

/// The open top-level window named `name`, or nullptr.
QWidget* openWindow(const char* name) {
    // A closed window can live on as a hidden top-level widget, so the name alone does not prove
    // that it is open. The callers test the result for nullptr before they look for controls in
    // it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

/// The column titles of `table`, as its header shows them.
QStringList columnTitlesOf(const QTableView& table) {
    QStringList titles;
    // The titles come from the model, under the display role that headerData() uses by default, so
    // a column that the view hides would be listed as well.
    for (int c = 0; c < table.model()->columnCount(); ++c) {
        titles << table.model()->headerData(c, Qt::Horizontal).toString();
    }
    return titles;
}

/// The caption of the control `name` of `window`: a frame's title, a
/// button's or a label's text.
QString captionOf(const QWidget& window, const QString& name) {
    // findChild() searches the whole tree below the window and matches type and name together, so
    // the lookup is tried once for each kind of control. The first kind that has the name decides
    // which text is read.
    if (const auto* frame = window.findChild<QGroupBox*>(name)) {
        return frame->title();
    }
    if (const auto* button = window.findChild<QAbstractButton*>(name)) {
        return button->text();
    }
    if (const auto* label = window.findChild<QLabel*>(name)) {
        return label->text();
    }
    // A control that is not found yields a text instead of a null dereference. The caller's
    // QCOMPARE then fails and prints the name that was looked for.
    return QStringLiteral("(no control %1)").arg(name);
}

} // namespace

// Tests that need German create the German object first and their windows after it. The windows
// are thus built with the translation in place and, as locals are destroyed in reverse order, are
// gone before it ends. Controls are found by object name, which stays the same in both languages.
class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    // The rows tell language from country: Germany, Austria and Switzerland must all get a
    // translation. The C and English locales must get none, as the texts are English already, and
    // French must get none rather than the German one.
    void aTranslationIsLoadedForItsLanguageOnly_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("C") << "C" << false;
        QTest::newRow("English, US") << "en_US" << false;
        QTest::newRow("English, UK") << "en_GB" << false;
        QTest::newRow("German, Germany") << "de_DE" << true;
        QTest::newRow("German, Austria") << "de_AT" << true;
        QTest::newRow("German, Switzerland") << "de_CH" << true;
        QTest::newRow("French") << "fr_FR" << false;
    }

    void aTranslationIsLoadedForItsLanguageOnly() {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        // The comparison with nullptr reduces the result to "there is one or not", which is what
        // the `translated` column holds. The texts themselves are checked by the tests below.
        QCOMPARE(relinkor::ui::windowTranslation(QLocale(locale)) != nullptr, translated);
    }

    // The rows cover the kinds of control that captionOf() can read: three frames, two buttons and
    // one label. Each holds both captions, so one row checks the way into German and the way back.
    void theMainWindowSpeaksGermanAndEnglishAgainWithout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("file frame") << "Frame2"
                                    << "Zarnu UPS file"
                                    << "Zarnu-UPS-Datei";
        QTest::newRow("links frame") << "Frame3"
                                     << "External Links in UPS"
                                     << "Externe Links in UPS";
        // Qt Test turns a char literal into the QString of the column as UTF-8, so the "ü" arrives
        // intact as long as this source file is saved as UTF-8.
        QTest::newRow("new link frame") << "Frame1"
                                        << "New Link ID for Styles/Midi's"
                                        << "Neue Link-ID für Styles/Midis";
        QTest::newRow("export button") << "Display"
                                       << "Save data in Excel"
                                       << "Nach Excel exportieren";
        QTest::newRow("copy button") << "OpenCpyForm"
                                     << "Style copying"
                                     << "Styles kopieren";
        QTest::newRow("warning")
            << "Label1"
            << "Important: Please remember to make a copy of your UPS file before using this "
               "program."
            << "Wichtig: Bitte vor dem Gebrauch dieses Programms eine Kopie der UPS-Datei "
               "anlegen.";
    }

    void theMainWindowSpeaksGermanAndEnglishAgainWithout() {
        QFETCH(QString, control);
        QFETCH(QString, english);
        QFETCH(QString, german);
        {
            // The inner block limits the life of the translation. At its end the German windows go
            // first and the translation after them, which leaves none in place for the second half
            // of the test.
            German translation;
            QVERIFY(translation.loaded());
            ProgramWindows program;
            QCOMPARE(captionOf(program.harness.window, control), german);
        }
        // The English captions are read from newly built windows, not from the German ones changed
        // back. A translation that outlived the block above would show up here as a German
        // caption.
        ProgramWindows program;
        QCOMPARE(captionOf(program.harness.window, control), english);
    }

    void theMemoriesAndDriveCheckWindowsSpeakGerman() {
        German translation;
        QVERIFY(translation.loaded());
        ProgramWindows program;
        // The window is opened through the main window's own action, as a user would do it, and
        // then picked from the top-level widgets by name.
        program.harness.action("OpenFrmMemories")->trigger();
        QWidget* memories = openWindow("frmMemories");
        QVERIFY(memories != nullptr);
        const auto* tabs = memories->findChild<QTabWidget*>(QStringLiteral("memoriesTabs"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Speicher"));
        const QStringList titles =
            columnTitlesOf(*memories->findChild<QTableView*>(QStringLiteral("memoriesTable")));
        // Only the presence of the titles is checked, not their order or number, so a moved or
        // added column does not break the test. On failure the message is the title that is
        // missing.
        for (const char* german :
             {"Performance", "Style-Link", "Midi-Song", "Midi-Link", "Style-Datei", "Song-Datei"}) {
            QVERIFY2(titles.contains(QLatin1String(german)), german);
        }
        // The same number twice means that no memory is filtered out when the window opens.
        QCOMPARE(memories->findChild<QLabel*>(QStringLiteral("memoriesCount"))->text(),
                 QStringLiteral("192 von 192 Speichern"));
        // text() returns the caption with its mnemonic marker, so the "&" belongs to the expected
        // text and also fixes which letter is the German shortcut.
        QCOMPARE(memories->findChild<QAbstractButton*>(QStringLiteral("onlyMixed"))->text(),
                 QStringLiteral("Nur Speicher mit &abweichendem Link"));
        program.harness.action("OpenFrmDriveCheck")->trigger();
        QWidget* driveCheck = openWindow("frmDriveCheck");
        QVERIFY(driveCheck != nullptr);
        const auto* drives = driveCheck->findChild<QTreeWidget*>(QStringLiteral("trDrives"));
        // The floppy is taken as the last top-level entry of the tree. No folder has been set for
        // it here, so its text says so instead of giving counts.
        QCOMPARE(drives->topLevelItem(drives->topLevelItemCount() - 1)->text(0),
                 QStringLiteral("Floppy (FDD): kein Ordner"));
        // Only the start of the summary is compared, so what follows the styles may change without
        // breaking this test. "nicht geprüft" goes with the missing folder: there is nothing to
        // look the styles up in.
        QVERIFY2(
            driveCheck->findChild<QLabel*>(QStringLiteral("lblDriveSummary"))
                ->text()
                .startsWith(QStringLiteral("Styles: 10 benutzt, nicht geprüft")),
            qPrintable(driveCheck->findChild<QLabel*>(QStringLiteral("lblDriveSummary"))->text()));
    }

    void theDriveCheckSaysWhatIsMissingInGerman() {
        German translation;
        QVERIFY(translation.loaded());
        QTemporaryDir dir;
        const std::filesystem::path root = dir.path().toStdString();
        std::filesystem::create_directories(root / "floppy");
        std::filesystem::create_directories(root / "config");
        // POP1.STL is used by the fixture below and will be found; OLD.STL is used by nothing
        // there and must not change the counts. Each stream is a temporary that closes at the end
        // of its statement, so the files are complete before the window reads them.
        std::ofstream(root / "floppy" / "POP1.STL") << "style";
        std::ofstream(root / "floppy" / "OLD.STL") << "style";
        std::ofstream(root / "config" / "drives")
            << "Floppy=" << (root / "floppy").string() << "\n";
        relinkor::testing::UpsFixture fixture;
        // Three links on one drive, of which only POP1 has a file in the folder. This gives the
        // numbers expected below: 1 found and 2 missing for the drive, and for the styles alone 2
        // used, 1 found and 1 missing (BALLAD2).
        fixture.externalStyle(0, "POP1", 255)
            .externalStyle(1, "BALLAD2", 255)
            .song(2, "INTRO", 255);
        relinkor::testing::OpenedFixture opened(fixture);
        relinkor::testing::ScriptedPlatformTools platform;
        relinkor::ui::DriveCheckWindow window(platform, opened.file, root / "config" / "drives");
        window.show();
        // Heights mean something only once the window is laid out at its real size, so it is shown
        // and its pending events are handled before anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        saveScreenshot(window, QStringLiteral("frmDriveCheck-de-folders"));
        // The summary, longer in German, wraps: every line of it is shown.
        const auto* summary = window.findChild<QLabel*>(QStringLiteral("lblDriveSummary"));
        // heightForWidth() gives the height the wrapped text needs at the label's present width. A
        // smaller actual height would cut off the last line; the failure message prints both
        // numbers.
        QVERIFY2(summary->height() >= summary->heightForWidth(summary->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(summary->height())
                                .arg(summary->heightForWidth(summary->width()))));
        const auto* drives = window.findChild<QTreeWidget*>(QStringLiteral("trDrives"));
        // The counts join styles and songs: POP1 is found, BALLAD2 and INTRO are missing.
        QCOMPARE(drives->topLevelItem(7)->text(0),
                 QStringLiteral("Floppy (FDD): 1 Ordner, 1 gefunden, 2 fehlend"));
        const auto* items = window.findChild<QTableWidget*>(QStringLiteral("tblDriveItems"));
        // item() returns nullptr for a cell that does not exist, so an empty table has to fail
        // here, before the cells of row 0 are dereferenced.
        QVERIFY(items->rowCount() > 0);
        // Of the three links only BALLAD2 is both a style and missing, so these two cells expect
        // it in row 0, although POP1 stands before it in the file.
        QCOMPARE(items->item(0, 1)->text(), QStringLiteral("Style"));
        QCOMPARE(items->item(0, 4)->text(), QStringLiteral("fehlend"));
        QVERIFY2(window.findChild<QLabel*>(QStringLiteral("lblDriveSummary"))
                     ->text()
                     .startsWith(QStringLiteral("Styles: 2 benutzt, 1 gefunden, 1 fehlend")),
                 qPrintable(window.findChild<QLabel*>(QStringLiteral("lblDriveSummary"))->text()));
    }

    // The link summaries read whole, however long their words, at the scale
    // the test runs at.
    void theSummariesReadWhole_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("styles");
        QTest::addColumn<QString>("midis");
        QTest::newRow("English") << false << "104 links to Mixed ID's"
                                 << "192 links to Mixed ID's";
        QTest::newRow("German") << true << "104 Links auf gemischte IDs"
                                << "192 Links auf gemischte IDs";
    }

    void theSummariesReadWhole() {
        QFETCH(bool, german);
        QFETCH(QString, styles);
        QFETCH(QString, midis);
        std::optional<German> translation;
        // The optional stays empty in the English row. It is declared before the harness, so in
        // the German row the translation is there when the window is built and outlives it.
        if (german) {
            translation.emplace();
            QVERIFY(translation->loaded());
        }
        MainWindowHarness h;
        UpsFixture mixed;
        for (std::size_t record = 0; record < 192; ++record) {
            // Even records go to drive 5 and odd ones to drive 3, which makes the links mixed.
            // Styles stop after record 103, so they split 52 to 52 and songs 96 to 96; the
            // summaries must count 104 and 192.
            const std::uint8_t drive = record % 2 == 0 ? 5 : 3;
            if (record < 104) {
                mixed.externalStyle(record, "STY" + std::to_string(record), drive);
            }
            mixed.song(record, "SONG" + std::to_string(record), drive);
        }
        h.open(h.write("MIXED.UPS", mixed));
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        saveScreenshot(h.window, QStringLiteral("frmMain-summaries-") + QTest::currentDataTag());
        for (const auto& [name, text] :
             {std::pair{"lblStyles", styles}, std::pair{"lblMidis", midis}}) {
            const auto* label = h.window.findChild<relinkor::ui::ElidedLabel*>(QLatin1String(name));
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // text() can be right while the label displays a shortened form, so the text as shown
            // is compared too.
            QCOMPARE(label->shownText(), text);
        }
    }

    void everyWindowInGermanShowsEveryCaptionWhole() {
        German translation;
        QVERIFY(translation.loaded());
        ProgramWindows program;
        // Problems are gathered and judged after the visit, so one run reports the cut captions of
        // all visited windows. A QVERIFY inside the lambda would only leave the lambda, not the
        // test.
        QStringList problems;
        QStringList visited;
        program.visitEach([&](QWidget& window, const QString& how) {
            visited << windowLabel(window);
            saveScreenshot(window, windowLabel(window) + QStringLiteral("-de"));
            // Only the main window offers texts that appear later, and it is recognised by its
            // address. For the other windows an empty hash is passed, so just their present
            // captions are measured.
            const auto later = &window == &program.harness.window
                                   ? program.harness.window.textsShownLater()
                                   : QHash<const QWidget*, QStringList>{};
            for (const QString& cut : relinkor::ui::clippedCaptions(window, later)) {
                problems << windowLabel(window) + QStringLiteral(" (") + how +
                                QStringLiteral("): caption cut: ") + cut;
            }
        });
        // Without this check a window that was never opened would count as having no cut captions,
        // and the test would pass without having looked at it.
        for (const char* expected : {"frmMain", "CpyForm", "frmAbout", "frmHelp", "frmMemories",
                                     "frmRestore", "frmDriveCheck"}) {
            QVERIFY2(visited.contains(QLatin1String(expected)), expected);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
