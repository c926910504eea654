// The main window's states and commands, driven through its controls on
// synthetic UPS files.

#include "core/format/UpsError.h"
#include "core/format/UpsLayout.h"
#include "tests/support/ByteCompare.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/layout/ElidedLabel.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace relinkor;
using namespace relinkor::testing;
namespace L = relinkor::layout;
namespace fs = std::filesystem;

namespace {

// A load also replaces this text in the summaries: a file without external styles shows "None"
// there, so the two states can be told apart.
const QString kNoFile = QStringLiteral("No UPS file opened");
// These names are both the object names the harness looks up and the text QVERIFY2 prints on
// failure. After Close all five must be disabled, but a load need not enable all of them:
// enablingAfterLoad has the rules for the two relink buttons and for style copying.
const char* const kFileCommands[] = {"savStyle", "savMidi", "savEQ", "Display", "OpenCpyForm"};
const char* const kLists[] = {"LFreq", "LGain", "HFreq", "HGain"};

fs::path pathOf(const QString& path) {
    return fs::path(path.toStdString());
}

/// Checks the window shows no open file, as after Close.
void verifyNoFileState(MainWindowHarness& h) {
    // QCOMPARE and QVERIFY2 return from the function they stand in. A failure here therefore ends
    // this helper and marks the test as failed, while the calling test carries on with its next
    // line.
    QCOMPARE(h.window.upsFilePath(), QString());
    for (const char* label : {"lblFileNameBox", "lblStyles", "lblMidis"}) {
        QCOMPARE(h.text(label), kNoFile);
    }
    for (const char* control : kFileCommands) {
        QVERIFY2(!h.enabled(control), control);
    }
    for (const char* list : kLists) {
        QVERIFY2(!h.enabled(list), list);
    }
    // With no file open the lists are disabled but still show defaults. Tests that use this helper
    // after a load start from floppyFixture, whose values all differ (400Hz, 5db, 6kHz, -3db), so
    // lists that were never reset would be caught.
    QCOMPARE(h.listText("LFreq"), QStringLiteral("200Hz"));
    QCOMPARE(h.listText("LGain"), QStringLiteral("0db"));
    QCOMPARE(h.listText("HFreq"), QStringLiteral("3kHz"));
    QCOMPARE(h.listText("HGain"), QStringLiteral("0db"));
}

/// Records the text of a label each time it is painted.
class PaintRecorder : public QObject {
public:
    // The label is not owned and must exist when the recorder is built. QObject's destructor takes
    // the filter off again, so a recorder declared after the harness can go first without leaving
    // the label a dangling filter.
    explicit PaintRecorder(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList painted;

protected:
    // An event filter sees the event before the label does, so the recorded text is the one about
    // to be drawn. It reads text(), the full name, and not a shortened form the label may draw.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) {
            painted << label_->text();
        }
        // Returning false passes the event on. Returning true would swallow the paint, and the
        // label would never be drawn.
        return false;
    }

private:
    QLabel* label_;
};

} // namespace

// Checks how the main window reacts to opening, reloading, editing, exporting and closing. Qt Test
// runs the private slots in declaration order, and a slot with a "_data" partner runs once for
// each row that partner adds. A test builds its own harness, queues the answers of the file
// dialogs, triggers a command, and then reads the controls, the recorded messages and the bytes on
// disk. No state is handed from one test to the next through members.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void openGoodFileAfterAnother();
    void choosersSayWhatTheyChoose_data();
    void choosersSayWhatTheyChoose();
    void openBadFile_data();
    void openBadFile();
    void fileNameIsPaintedDuringTheCheck();
    void cancelWithNoFileChangesNothing();
    void cancelWhileOpenReloadsFromDisk();
    void cancelAfterTheFileVanishedClosesIt();
    void closeCommand_data();
    void closeCommand();
    void edit_data();
    void edit();
    void editThatChangesNothingSaysSo();
    void styleCopyingFollowsTheReload();
    void enablingAfterLoad_data();
    void enablingAfterLoad();
    void optionGroupSurvivesCloseAndLoads();
    void editFailure_data();
    void editFailure();
    void editOfReadOnlyFileKeepsItLoaded();
    void unencodedEqualizerBytesNeedAChoice();
    void summaryToolTipsGiveTheBreakdown();
    void droppedFileOpens();
    void dragOfSeveralFilesIsRefused();
    void exportCancelled();
    void exportWritesWorkbook_data();
    void exportWritesWorkbook();
    void exportToAnotherExtensionAsksAgain_data();
    void exportToAnotherExtensionAsksAgain();
    void exportFailureIsReported();
    void exportOverAUpsFileIsRefused_data();
    void exportOverAUpsFileIsRefused();
    void styleCopyingShowsModalDialog();
    void exitClosesTheWindow();
    void infoWindowsStayOpenAfterExit();
    void longFileNameIsShortenedNotCut();
};

void MainWindowTest::startState() {
    MainWindowHarness h;
    QCOMPARE(h.window.windowTitle(), QStringLiteral("Zarnu Relinkor v1.5a"));
    verifyNoFileState(h);
    QVERIFY(h.find<QRadioButton>("Floppy")->isChecked());
    // 255 is the link code of the Floppy option; the other options used in these tests have their
    // ID number as code, such as 4 for ID4 and 5 for ZIP.
    QCOMPARE(h.window.newLinkCode(), LinkCode{255});
    // These menu entries do not depend on an open file, unlike the buttons in kFileCommands. Close
    // is among them, and closeCommand checks that it does no harm without a file.
    for (const char* entry : {"Open", "Close", "Exit", "OpenFrmHelp", "About"}) {
        QVERIFY2(h.action(entry)->isEnabled(), entry);
    }
}

void MainWindowTest::choosersSayWhatTheyChoose_data() {
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    // True where the user may name a file that no longer exists, as when restoring one that was
    // deleted. The dialog must then not insist on an existing file.
    QTest::addColumn<bool>("mayBeGone");
    // "" is the dialog's own title, "Open".
    QTest::newRow("Open") << false << "Open"
                          << "" << false;
    QTest::newRow("Restore with no file open") << false << "Restore"
                                               << "Choose the file to restore" << true;
    QTest::newRow("Compare") << true << "Compare"
                             << "Compare gig.ups with" << false;
}

void MainWindowTest::choosersSayWhatTheyChoose() {
    QFETCH(bool, fileOpen);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(bool, mayBeGone);
    MainWindowHarness h;
    if (fileOpen) {
        // This goes through the open dialog as well and leaves a title of its own in the record,
        // which is why the checks below look at the last entry.
        h.open(h.write("gig.ups", UpsFixture()));
    }
    h.platform.setNextFileName(QString()); // cancelled
    h.action(qPrintable(entry))->trigger();

    QCOMPARE(h.platform.openTitles.last(), title);
    QCOMPARE(h.platform.openChoices.last(),
             mayBeGone ? ui::OpenChoice::MayBeGone : ui::OpenChoice::Existing);
    QVERIFY(h.platform.messages.isEmpty());
}

void MainWindowTest::openGoodFileAfterAnother() {
    MainWindowHarness h;
    h.open(h.write("first.ups", UpsFixture()));
    QCOMPARE(h.text("lblFileNameBox"), QStringLiteral("first.ups"));

    // The upper-case extension and the space show that the name is kept and displayed as it is on
    // disk.
    const QString second = h.write("Second Song.UPS", floppyFixture());
    h.open(second);

    QCOMPARE(h.platform.filtersAsked.last(), QStringLiteral("UPS-files (*.ups);;All files (*)"));
    QVERIFY(h.platform.messages.isEmpty());
    QCOMPARE(h.window.upsFilePath(), second);
    QCOMPARE(h.text("lblFileNameBox"), QStringLiteral("Second Song.UPS"));
    // The two summaries are independent: floppyFixture has ten external styles on code 255 and
    // five songs on code 5, and either number would show up in the wrong label if they were mixed
    // up.
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    QCOMPARE(h.text("lblMidis"), QStringLiteral("5 links to ZIP (ID5)"));
    QCOMPARE(h.listText("LFreq"), QStringLiteral("400Hz"));
    QCOMPARE(h.listText("LGain"), QStringLiteral("5db"));
    QCOMPARE(h.listText("HFreq"), QStringLiteral("6kHz"));
    QCOMPARE(h.listText("HGain"), QStringLiteral("-3db"));
    for (const char* control : kFileCommands) {
        QVERIFY2(h.enabled(control), control);
    }
    for (const char* list : kLists) {
        QVERIFY2(h.enabled(list), list);
    }
    // Looks past the controls into the loaded data, to show that the table behind them was
    // replaced too.
    QCOMPARE(h.window.data().table.styleNames[3], std::string("STYLE3"));
}

void MainWindowTest::openBadFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all; "/": a folder
    QTest::addColumn<QString>("message");    // the whole message, or a part with the file name

    // QByteArray copies the bytes when given a pointer and a size, so a row stays valid after the
    // local fixtures are gone.
    const auto bytesOf = [](const UpsFixture& fixture) {
        return QByteArray(reinterpret_cast<const char*>(fixture.bytes().data()),
                          static_cast<qsizetype>(fixture.bytes().size()));
    };
    UpsFixture lowerCase;
    // Overwrites the twelve signature bytes, 0 to 11, and leaves the rest of the file well formed.
    // The refusal can then only come from the signature, which is compared with regard to case.
    std::copy_n("usprgmilhead", 12, lowerCase.bytes().begin());
    UpsFixture lastLetter;
    // Index 11 is the last of the twelve signature bytes, so a comparison that stops early would
    // accept this file.
    lastLetter.bytes()[11] = 'E';

    QTest::newRow("signature in lower case")
        << "lower.ups" << bytesOf(lowerCase) << QString::fromLatin1(kNotUpsFileMessage);
    QTest::newRow("last letter of signature changed")
        << "last.ups" << bytesOf(lastLetter) << QString::fromLatin1(kNotUpsFileMessage);
    // Eight bytes that match the start of the signature. The check must cope with a file that ends
    // before all twelve can be read, and give the same message as for a wrong signature.
    QTest::newRow("shorter than the signature")
        << "tiny.ups" << QByteArray("USPrGMIL") << QString::fromLatin1(kNotUpsFileMessage);
    // This file gets past the signature check and fails later for its length, so the message names
    // the file instead of saying that it is not a UPS file.
    QTest::newRow("signature but incomplete")
        << "short.ups" << bytesOf(UpsFixture(5000)) << "short.ups";
    QTest::newRow("no such file") << "gone.ups" << QByteArray() << "gone.ups";
    QTest::newRow("a folder") << "folder.ups" << QByteArray("/") << "folder.ups";
}

void MainWindowTest::openBadFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    MainWindowHarness h;
    // A good file comes first, so that the failure has something to clear: a bad file must leave
    // the window closed, and not showing the previous file.
    h.open(h.write("good.ups", floppyFixture()));
    QVERIFY(h.enabled("savStyle"));

    const fs::path bad = h.dir / name.toStdString();
    // The content column doubles as a switch: "/" makes a folder, other text is written as a file,
    // and empty content creates nothing, so that the name leads nowhere.
    if (content == "/") {
        fs::create_directory(bad);
    } else if (!content.isEmpty()) {
        // The temporary stream lives until the end of this statement and is then flushed and
        // closed, so the window reads the complete file below.
        std::ofstream(bad, std::ios::binary).write(content.constData(), content.size());
    }
    h.open(QString::fromStdString(bad.string()));

    QCOMPARE(h.platform.messages.size(), 1);
    const QString shown = h.platform.messages.first();
    // The rows give either the full message or just the file name, since the wording of system
    // errors differs between platforms.
    QVERIFY2(shown == message || shown.contains(message), qPrintable(shown));
    verifyNoFileState(h);
}

void MainWindowTest::fileNameIsPaintedDuringTheCheck() {
    MainWindowHarness h;
    h.open(h.write("good.ups", floppyFixture()));
    UpsFixture wrong;
    wrong.bytes()[0] = 'X';
    const QString bad = h.write("wrong.ups", wrong);
    // Installed after the good file was opened, so the list begins with the paints caused by the
    // bad one.
    PaintRecorder recorder(h.find<QLabel>("lblFileNameBox"));
    QStringList atMessage;
    QString stylesAtMessage;
    // The handler runs while the message is being shown, and copies what had been painted by then.
    // Reading the recorder after open() returns would be too late, because the label has been
    // reset by that time.
    h.platform.onMessage([&](const QString&) {
        atMessage = recorder.painted;
        stylesAtMessage = h.text("lblStyles");
    });

    h.open(bad);

    // The name was on screen before the message; everything else still
    // showed the previous file.
    QCOMPARE(atMessage, QStringList{QStringLiteral("wrong.ups")});
    QCOMPARE(stylesAtMessage, QStringLiteral("10 links to Floppy (FDD)"));
    // Once the message is done the window closes the file, and the label is painted again with the
    // text for no file.
    QCOMPARE(recorder.painted.last(), kNoFile);
}

void MainWindowTest::cancelWithNoFileChangesNothing() {
    MainWindowHarness h;
    // An empty name stands for a cancelled dialog. With no file open there is nothing to reload,
    // so neither a message nor a change may follow.
    h.open(QString());
    QCOMPARE(h.platform.openDialogs, 1);
    QVERIFY(h.platform.messages.isEmpty());
    verifyNoFileState(h);
}

void MainWindowTest::cancelWhileOpenReloadsFromDisk() {
    MainWindowHarness h;
    UpsFixture fixture = floppyFixture();
    const QString path = h.write("song.ups", fixture);
    h.open(path);
    // This choice is not saved. It is there to be lost: the reload must bring back the 5db that
    // the file holds.
    h.choose("LGain", QStringLiteral("-7db"));

    // Another program changes the file: the last style moves to ID3.
    fixture.styleLink(9, 3);
    fixture.writeTo(pathOf(path));
    // Cancelling while a file is open reads that file again. Nine styles are now on Floppy and one
    // on ID3, so the count stays 10 but the summary turns to mixed, and style copying, which needs
    // all of them on Floppy, is disabled.
    h.open(QString());

    QVERIFY(h.platform.messages.isEmpty());
    QCOMPARE(h.window.upsFilePath(), path);
    QCOMPARE(h.listText("LGain"), QStringLiteral("5db"));
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Mixed ID's"));
    QVERIFY(!h.enabled("OpenCpyForm"));
}

void MainWindowTest::cancelAfterTheFileVanishedClosesIt() {
    MainWindowHarness h;
    const QString path = h.write("song.ups", floppyFixture());
    h.open(path);
    fs::remove(pathOf(path));

    // The cancel leads to a reload, and the reload fails because the file is gone. The window must
    // then report it and close the file, not go on showing data that has no file behind it.
    h.open(QString());

    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY2(h.platform.messages.first().contains(QStringLiteral("song.ups")),
             qPrintable(h.platform.messages.first()));
    verifyNoFileState(h);
}

void MainWindowTest::closeCommand_data() {
    QTest::addColumn<bool>("fileOpen");
    QTest::newRow("with a file open") << true;
    QTest::newRow("with no file open") << false;
}

void MainWindowTest::closeCommand() {
    QFETCH(bool, fileOpen);
    MainWindowHarness h;
    // Picks an option other than the default Floppy, so that the checks below can tell a kept
    // option from a reset one.
    h.click("ID4");
    if (fileOpen) {
        h.open(h.write("song.ups", floppyFixture()));
    }
    const auto before =
        fileOpen ? readAllBytes(pathOf(h.window.upsFilePath())) : std::vector<std::uint8_t>{};
    // Taken before the command, because Close empties upsFilePath() and the bytes on disk still
    // have to be compared afterwards.
    const fs::path path = pathOf(h.window.upsFilePath());

    h.action("Close")->trigger();

    QVERIFY(h.platform.messages.isEmpty());
    verifyNoFileState(h);
    QVERIFY(h.find<QRadioButton>("ID4")->isChecked());
    QCOMPARE(h.window.newLinkCode(), LinkCode{4});
    if (fileOpen) {
        QVERIFY(readAllBytes(path) == before);
    }
}

void MainWindowTest::edit_data() {
    QTest::addColumn<QString>("option"); // clicked before the edit ("" none)
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("styles"); // lblStyles after the reload
    QTest::addColumn<QString>("midis");  // lblMidis after the reload

    // The fixture built in edit() has twelve external styles: records 0 to 10, and record 12 on
    // code 250. The relink moves all twelve to one code, so the label goes from mixed to ID2. The
    // four songs are not touched.
    QTest::newRow("style relink to ID2") << "ID2"
                                         << "savStyle"
                                         << "Style ID's changed in UPS file!"
                                         << "12 links to ID2"
                                         << "4 links to ID6";
    QTest::newRow("style relink to Floppy") << "Floppy"
                                            << "savStyle"
                                            << "Style ID's changed in UPS file!"
                                            << "12 links to Floppy (FDD)"
                                            << "4 links to ID6";
    // The label counts four links because it counts songs. Record 30 has a midi link byte but no
    // song, so it is rewritten without being counted.
    QTest::newRow("midi relink to ID0") << "ID0"
                                        << "savMidi"
                                        << "Midi ID's changed in UPS file!"
                                        << "12 links to Mixed ID's"
                                        << "4 links to ID0";
    QTest::newRow("equalizer") << ""
                               << "savEQ"
                               << "Equalizer settings changed in UPS file!"
                               << "12 links to Mixed ID's"
                               << "4 links to ID6";
}

void MainWindowTest::editThatChangesNothingSaysSo() {
    MainWindowHarness h;
    UpsFixture fixture;
    fixture.externalStyle(0, "POP", 2);
    const QString path = h.write("settled.ups", fixture);
    h.open(path);
    h.click("ID2");
    // The first relink puts the style links and the disk link styles on ID2. The second then finds
    // the bytes already as wanted, whatever the fixture held before.
    h.click("savStyle");
    const QString undo = h.caption("Undo");
    const auto before = readAllBytes(pathOf(path));
    // Drops the message of the first relink, so the comparison below sees what the second one
    // said.
    h.platform.messages.clear();

    h.click("savStyle");

    QCOMPARE(h.platform.messages, QStringList{QStringLiteral(
                                      "Style ID's changed in UPS file! Nothing needed changing.")});
    QCOMPARE(h.caption("Undo"), undo); // no step of its own
    QVERIFY(readAllBytes(pathOf(path)) == before);
}

void MainWindowTest::edit() {
    QFETCH(QString, option);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, styles);
    QFETCH(QString, midis);
    MainWindowHarness h;
    // Styles on 5 and 3, an internal one (record 11) and one on the
    // meaningless code 250 (record 12); songs on 6, and record 30 has a midi
    // link byte but no song.
    UpsFixture fixture;
    // Gives six styles on code 5 (records 0 to 5) and five on code 3 (records 6 to 10).
    for (std::size_t r = 0; r < 11; ++r) {
        fixture.externalStyle(r, "ST" + std::to_string(r), r < 6 ? 5 : 3);
    }
    fixture.styleLink(12, 250).styleName(12, "ODD");
    for (std::size_t r = 40; r < 44; ++r) {
        fixture.song(r, "SONG", 6);
    }
    fixture.midiLink(30, 4);
    const QString path = h.write("edit.ups", fixture);
    h.open(path);
    const auto before = readAllBytes(pathOf(path));
    if (!option.isEmpty()) {
        h.click(option.toLatin1().constData());
    }
    // The lists are changed in the relink rows too. A style or midi relink must leave these
    // pending choices out of the file, which the comparison of all differing bytes at the end
    // proves.
    h.choose("LFreq", QStringLiteral("400Hz"));
    h.choose("LGain", QStringLiteral("0db"));
    h.choose("HFreq", QStringLiteral("6kHz"));
    h.choose("HGain", QStringLiteral("-12db"));
    QString stylesAtMessage;
    h.platform.onMessage([&](const QString&) { stylesAtMessage = h.text("lblStyles"); });

    h.click(button.toLatin1().constData());

    QCOMPARE(h.platform.messages, QStringList{message});
    QCOMPARE(stylesAtMessage, styles); // reloaded before the message
    QCOMPARE(h.text("lblStyles"), styles);
    QCOMPARE(h.text("lblMidis"), midis);
    QCOMPARE(h.window.upsFilePath(), path);

    const auto after = readAllBytes(pathOf(path));
    QCOMPARE(after.size(), before.size());
    std::vector<std::size_t> expected;
    std::vector<std::uint8_t> values;
    // Collects the offsets that have to differ and checks the new value at once. A byte that
    // already held the value is not added: in the ID2 row, record 0 goes from 5 to 2 and is added,
    // while record 11 stays 254 and is not. A failing QCOMPARE returns from the lambda, not from
    // the test.
    const auto expect = [&](std::size_t offset, std::uint8_t value) {
        if (before[offset] != value) {
            expected.push_back(offset);
        }
        values.push_back(value);
        QCOMPARE(int(after[offset]), int(value));
    };
    if (button == "savStyle") {
        const LinkCode code = option == "ID2" ? 2 : 255;
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            // 254 marks an internal style. Record 11 and those after 12 have it and must keep it,
            // since relinking one would turn it into an external style. Record 12 holds 250, which
            // is not 254, and so takes the new code.
            const bool internal = r > 12;
            expect(fieldOffset(FieldId::StyleLink, r), internal || r == 11 ? 254 : code);
        }
        // The disk link styles have link bytes of their own and follow the same relink. They take
        // the new code without exception, unlike the records above.
        for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
            expect(fieldOffset(FieldId::DiskLinkStyleLink, k), code);
        }
        QCOMPARE(h.enabled("OpenCpyForm"), code == 255);
    } else if (button == "savMidi") {
        // Every midi link that is not 0 becomes 0, record 30's too.
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            expect(fieldOffset(FieldId::MidiLink, r), 0);
        }
    } else {
        // One choice in the lists is written to all records. A frequency is stored as its place in
        // the list, so 400Hz and 6kHz are both 1; a gain is stored as 64 plus the decibels, so 0db
        // is 64 and -12db is 52.
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            expect(fieldOffset(FieldId::LowFreq, r), 1);
            expect(fieldOffset(FieldId::LowGain, r), 64);
            expect(fieldOffset(FieldId::HighFreq, r), 1);
            expect(fieldOffset(FieldId::HighGain, r), 52);
        }
        QCOMPARE(h.listText("HGain"), QStringLiteral("-12db"));
    }
    // The offsets were gathered field by field or record by record, which need not be file order,
    // and the vectors are compared element by element. Equality shows both that the wanted bytes
    // changed and that no others did.
    std::sort(expected.begin(), expected.end());
    QVERIFY(differingOffsets(before, after) == expected);
}

void MainWindowTest::styleCopyingFollowsTheReload() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    QVERIFY(h.enabled("OpenCpyForm"));

    // Choosing an option does nothing to the file by itself; savStyle writes it and reloads. The
    // button for style copying follows the reloaded styles: off once they are on ID2, on again
    // when they are back on Floppy.
    h.click("ID2");
    h.click("savStyle");
    QVERIFY(!h.enabled("OpenCpyForm"));
    QVERIFY(h.enabled("savStyle"));

    h.click("Floppy");
    h.click("savStyle");
    QVERIFY(h.enabled("OpenCpyForm"));
    QCOMPARE(h.platform.messages.size(), 2);
}

void MainWindowTest::enablingAfterLoad_data() {
    // Rule 0 leaves the fixture as built, rule 1 adds two styles on 255, and rule 2 adds a third
    // on code 5. The third makes the set mixed, hence the 3 links in the tooltip of the last row.
    QTest::addColumn<int>("styleRule"); // 0: no external style, 1: all floppy, 2: floppy and ZIP
    QTest::addColumn<bool>("songs");
    QTest::addColumn<bool>("savStyle");
    QTest::addColumn<bool>("savMidi");
    QTest::addColumn<bool>("openCpyForm");
    QTest::addColumn<QString>("copyTip"); // the style copying button's tooltip

    const QString why = QStringLiteral("Style copying needs every external style on Floppy (FDD); "
                                       "now: ");
    QTest::newRow("internal styles only, no songs")
        << 0 << false << false << false << false << why + QStringLiteral("None");
    QTest::newRow("floppy styles, songs") << 1 << true << true << true << true << QString();
    QTest::newRow("floppy next to ZIP is mixed")
        << 2 << false << true << false << false << why + QStringLiteral("3 links to Mixed ID's");
}

void MainWindowTest::enablingAfterLoad() {
    QFETCH(int, styleRule);
    QFETCH(bool, songs);
    QFETCH(bool, savStyle);
    QFETCH(bool, savMidi);
    QFETCH(bool, openCpyForm);
    QFETCH(QString, copyTip);
    UpsFixture fixture;
    if (styleRule > 0) {
        fixture.externalStyle(0, "A", 255).externalStyle(1, "B", 255);
    }
    if (styleRule == 2) {
        fixture.externalStyle(2, "C", 5);
    }
    if (songs) {
        fixture.song(7, "SONG", 1);
    }
    MainWindowHarness h;
    // The first file enables everything, so that the second shows that a
    // load disables as well as enables.
    h.open(h.write("all.ups", floppyFixture()));
    h.open(h.write("file.ups", fixture));

    QCOMPARE(h.enabled("savStyle"), savStyle);
    QCOMPARE(h.enabled("savMidi"), savMidi);
    QCOMPARE(h.enabled("OpenCpyForm"), openCpyForm);
    // The tooltip explains why the button is disabled, and has to be empty again once it is
    // enabled.
    QCOMPARE(h.find("OpenCpyForm")->toolTip(), copyTip);
    // The equalizer and the export work on any loaded file, so they are enabled even with no
    // external styles and no songs.
    QVERIFY(h.enabled("savEQ"));
    QVERIFY(h.enabled("Display"));
    for (const char* list : kLists) {
        QVERIFY2(h.enabled(list), list);
    }
    if (!savStyle) {
        QCOMPARE(h.text("lblStyles"), QStringLiteral("None"));
    }
}

void MainWindowTest::optionGroupSurvivesCloseAndLoads() {
    MainWindowHarness h;
    h.click("ZIP");
    QCOMPARE(h.window.newLinkCode(), LinkCode{5});
    h.action("Close")->trigger();
    const QString path = h.write("song.ups", floppyFixture());
    h.open(path);
    // By now the option has been through a close, a load and a reload; the relink below shows that
    // the choice is still in effect and not just still displayed.
    h.open(QString()); // a reload
    QVERIFY(h.find<QRadioButton>("ZIP")->isChecked());

    h.click("savStyle");

    const auto bytes = readAllBytes(pathOf(path));
    QCOMPARE(int(bytes[fieldOffset(FieldId::StyleLink, 0)]), 5);
    // The relink reaches the disk link styles as well as the records, so one byte of either kind
    // is checked.
    QCOMPARE(int(bytes[fieldOffset(FieldId::DiskLinkStyleLink, 110)]), 5);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ZIP (ID5)"));
    QVERIFY(h.find<QRadioButton>("ZIP")->isChecked());
}

void MainWindowTest::editFailure_data() {
    QTest::addColumn<QString>("change"); // what happens to the file after the load
    QTest::addColumn<QString>("button");
    QTest::newRow("file deleted, style relink") << "delete"
                                                << "savStyle";
    QTest::newRow("file cut short, equalizer") << "truncate"
                                               << "savEQ";
    QTest::newRow("file replaced by a folder, midi relink") << "folder"
                                                            << "savMidi";
}

void MainWindowTest::editFailure() {
    QFETCH(QString, change);
    QFETCH(QString, button);
    MainWindowHarness h;
    const QString path = h.write("song.ups", floppyFixture());
    h.open(path);
    // The window still holds the data of the good file when the edit starts. The edit must notice
    // that the file on disk has changed underneath it, by being gone, too short or not a file at
    // all.
    if (change == "delete") {
        fs::remove(pathOf(path));
    } else if (change == "truncate") {
        fs::resize_file(pathOf(path), 40000);
    } else {
        fs::remove(pathOf(path));
        fs::create_directory(pathOf(path));
    }

    h.click(button.toLatin1().constData());

    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY2(h.platform.messages.first().contains(QStringLiteral("song.ups")),
             qPrintable(h.platform.messages.first()));
    // An edit that cannot read the file ends like a failed load, with the file closed. A failed
    // write is different: editOfReadOnlyFileKeepsItLoaded expects the file to stay.
    verifyNoFileState(h);
    if (change == "truncate") {
        QCOMPARE(fs::file_size(pathOf(path)), std::uintmax_t{40000}); // nothing written
    }
}

void MainWindowTest::editOfReadOnlyFileKeepsItLoaded() {
    MainWindowHarness h;
    const QString path = h.write("locked.ups", floppyFixture());
    h.open(path);
    fs::permissions(pathOf(path), fs::perms::owner_read | fs::perms::group_read);
    // Opening with in and out together neither truncates nor creates the file, so the probe leaves
    // it as it was. Out alone would empty it if the open succeeded. The probe is needed because
    // some users, such as root, may write despite the permissions.
    if (std::ofstream(pathOf(path), std::ios::in | std::ios::out)) {
        QSKIP("this user can write read-only files");
    }
    const auto before = readAllBytes(pathOf(path));

    h.click("ID3");
    h.click("savStyle");

    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY(h.platform.messages.first().contains(QStringLiteral("locked.ups")));
    QVERIFY(readAllBytes(pathOf(path)) == before);
    QCOMPARE(h.window.upsFilePath(), path);
    // The label must show what is on disk, 10 links to Floppy, and not the ID3 that could not be
    // written.
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    QVERIFY(h.enabled("savStyle"));
}

void MainWindowTest::unencodedEqualizerBytesNeedAChoice() {
    MainWindowHarness h;
    UpsFixture fixture;
    // The last four values are low frequency, low gain, high frequency and high gain. Gains are
    // stored as 64 plus the decibels, so 90 would mean 26db, which the list does not offer, and 7
    // is no place in the frequency list. Those two lists therefore have no selection (-1).
    fixture.equalizer(0, 0, 90, 7, 64);
    const QString path = h.write("odd.ups", fixture);
    h.open(path);
    QCOMPARE(h.find<QComboBox>("LFreq")->currentIndex(), 0);
    QCOMPARE(h.find<QComboBox>("LGain")->currentIndex(), -1);
    QCOMPARE(h.find<QComboBox>("HFreq")->currentIndex(), -1);
    QCOMPARE(h.find<QComboBox>("HGain")->currentIndex(), 12);
    const auto before = readAllBytes(pathOf(path));

    h.click("savEQ");

    QCOMPARE(h.platform.messages.size(), 1);
    const QString message = h.platform.messages.first();
    // Saving is refused while a list has no selection, and the message names the lists concerned.
    // Writing anyway would replace bytes that the user was never shown.
    QVERIFY2(message.contains(QStringLiteral("L-Gain and H-Freq")), qPrintable(message));
    QVERIFY(readAllBytes(pathOf(path)) == before);

    h.choose("LGain", QStringLiteral("2db"));
    h.choose("HFreq", QStringLiteral("3kHz"));
    h.click("savEQ");
    QCOMPARE(h.platform.messages.last(), QStringLiteral("Equalizer settings changed in UPS file!"));
    const auto after = readAllBytes(pathOf(path));
    // 2db is stored as 64 + 2 = 66, and record 191 shows that the value went beyond the record
    // that held the odd bytes. The 7 in record 0 has become 0, for 3kHz.
    QCOMPARE(int(after[fieldOffset(FieldId::LowGain, 191)]), 66);
    QCOMPARE(int(after[fieldOffset(FieldId::HighFreq, 0)]), 0);
    QCOMPARE(h.listText("LGain"), QStringLiteral("2db"));
}

void MainWindowTest::summaryToolTipsGiveTheBreakdown() {
    MainWindowHarness h;
    UpsFixture fixture;
    for (std::size_t r = 0; r < 12; ++r) {
        // Ten styles on code 5 and two on code 3. The label can only say "mixed" for these, so the
        // tooltip has to give the count for each code.
        fixture.externalStyle(r, "S", r < 10 ? 5 : 3);
    }
    fixture.song(0, "SONG", 255);
    h.open(h.write("mixed.ups", fixture));

    QCOMPARE(h.text("lblStyles"), QStringLiteral("12 links to Mixed ID's"));
    const QStringList lines = h.find<QLabel>("lblStyles")->toolTip().split(QLatin1Char('\n'));
    // The lines are looked up one by one, so their order is left open; the size check then rules
    // out further lines, such as one for internal styles.
    QVERIFY2(lines.contains(QStringLiteral("ZIP (ID5): 10")), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains(QStringLiteral("ID3: 2")), qPrintable(lines.join('|')));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(h.find<QLabel>("lblMidis")->toolTip(), QStringLiteral("Floppy (FDD): 1"));

    h.action("Close")->trigger();
    QCOMPARE(h.find<QLabel>("lblStyles")->toolTip(), QString());
}

void MainWindowTest::droppedFileOpens() {
    MainWindowHarness h;
    const QString path = h.write("dropped.ups", floppyFixture());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the event and its mime data can live on the stack. In a real
    // drag the drop follows only if the enter event was accepted.
    QApplication::sendEvent(&h.window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window, &drop);

    // Polls while the event loop runs, so the test also holds if the window opens the file after
    // the drop handler has returned. The checks that follow rely on this wait.
    QTRY_COMPARE(h.window.upsFilePath(), path);
    QCOMPARE(h.text("lblFileNameBox"), QStringLiteral("dropped.ups"));
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    QCOMPARE(h.platform.openDialogs, 0);
}

void MainWindowTest::dragOfSeveralFilesIsRefused() {
    MainWindowHarness h;
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(h.write("a.ups", UpsFixture())),
                  QUrl::fromLocalFile(h.write("b.ups", UpsFixture()))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Clears the flag explicitly, so that it can be set afterwards only by the window accepting
    // the drag.
    enter.setAccepted(false);
    QApplication::sendEvent(&h.window, &enter);
    QVERIFY(!enter.isAccepted());
}

void MainWindowTest::exportCancelled() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    h.click("Display"); // the save dialog answers "" (cancelled)
    QCOMPARE(h.platform.saveDialogs, 1);
    QCOMPARE(h.platform.filtersAsked.last(), QStringLiteral("Microsoft Excel-file (*.xlsx)"));
    QVERIFY(h.platform.messages.isEmpty());
}

void MainWindowTest::exportWritesWorkbook_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("name with its extension") << "table.xlsx"
                                             << "table.xlsx";
    QTest::newRow("name without extension gets .xlsx") << "table"
                                                       << "table.xlsx";
    QTest::newRow("dots inside the name") << "table.2024.xlsx"
                                          << "table.2024.xlsx";
    // A leading dot marks a hidden file and does not start an extension, so ".table" counts as
    // having none.
    QTest::newRow("hidden name gets .xlsx") << ".table"
                                            << ".table.xlsx";
}

void MainWindowTest::exportToAnotherExtensionAsksAgain_data() {
    QTest::addColumn<QString>("second");  // the second answer of the save dialog
    QTest::addColumn<QString>("written"); // "": nothing
    QTest::newRow("then cancelled") << ""
                                    << "";
    QTest::newRow("then an .xlsx name") << "table.xlsx"
                                        << "table.xlsx";
}

void MainWindowTest::exportToAnotherExtensionAsksAgain() {
    QFETCH(QString, second);
    QFETCH(QString, written);
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    const fs::path folder = h.dir / "tables";
    fs::create_directory(folder);
    // The two names are answers to two dialogs, used in the order they are set. The first has a
    // foreign extension and must lead to a message and a second dialog.
    h.platform.setNextFileName(QString::fromStdString((folder / "gig.csv").string()));
    h.platform.setNextFileName(
        second.isEmpty() ? QString()
                         : QString::fromStdString((folder / second.toStdString()).string()));

    h.click("Display");

    QCOMPARE(h.platform.saveDialogs, 2);
    // The second dialog starts in the folder chosen in the first, so the user need not find it
    // again. The folder is a subfolder of the harness's own, which tells the two apart.
    QCOMPARE(h.platform.saveFolders.last(), QString::fromStdString(folder.string()));
    QStringList messages{QStringLiteral("The export writes an .xlsx workbook, not a \".csv\" file; "
                                        "give the file the extension .xlsx, or none to have it "
                                        "added.")};
    if (!written.isEmpty()) {
        messages << QStringLiteral("File created!");
    }
    QCOMPARE(h.platform.messages, messages);
    // The refused name must not be used in any form, neither as given nor with .xlsx added to it.
    QVERIFY(!fs::exists(folder / "gig.csv"));
    QVERIFY(!fs::exists(folder / "gig.csv.xlsx"));
    QCOMPARE(fs::exists(folder / "table.xlsx"), !written.isEmpty());
}

void MainWindowTest::exportWritesWorkbook() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    const fs::path target = h.dir / written.toStdString();
    bool existedAtMessage = false;
    // Looks for the file while the message is shown, because "File created!" may appear only once
    // the file is really there.
    h.platform.onMessage([&](const QString&) { existedAtMessage = fs::exists(target); });
    h.platform.setNextFileName(QString::fromStdString((h.dir / chosen.toStdString()).string()));

    h.click("Display");

    QCOMPARE(h.platform.messages, QStringList{QStringLiteral("File created!")});
    QVERIFY(existedAtMessage);
    QVERIFY(fs::file_size(target) > 0);
}

void MainWindowTest::exportFailureIsReported() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    const fs::path folder = h.dir / "folder.xlsx";
    // A folder of that name makes the write fail for any user, root included, which missing
    // permissions would not do.
    fs::create_directory(folder);
    h.platform.setNextFileName(QString::fromStdString(folder.string()));

    h.click("Display");

    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY(h.platform.messages.first() != QStringLiteral("File created!"));
    QVERIFY2(h.platform.messages.first().contains(QStringLiteral("folder.xlsx")),
             qPrintable(h.platform.messages.first()));
    QVERIFY(fs::is_directory(folder));
    QCOMPARE(h.window.upsFilePath().isEmpty(), false); // the file stays open
}

void MainWindowTest::exportOverAUpsFileIsRefused_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");
    // This name lacks the .xlsx extension as well, yet the expected message is the one about the
    // UPS file. That check comes before the question about the extension.
    QTest::newRow("the open file") << "song.ups"
                                   << "song.ups is the UPS file itself; give the spreadsheet "
                                      "another name. Nothing was written.";
    // The link has the right extension and a different name, so comparing names would let it
    // through. Writing to it would overwrite the open song.ups, so the check has to follow the
    // link to its target.
    QTest::newRow("a symlink to it") << "link.xlsx"
                                     << "link.xlsx is the UPS file itself; give the spreadsheet "
                                        "another name. Nothing was written.";
    QTest::newRow("another UPS file") << "other.ups"
                                      << "other.ups is a UPS file; give the spreadsheet another "
                                         "name. Nothing was written.";
}

void MainWindowTest::exportOverAUpsFileIsRefused() {
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    MainWindowHarness h;
    const QString ups = h.write("song.ups", floppyFixture());
    h.write("other.ups", UpsFixture());
    fs::create_symlink(ups.toStdString(), h.dir / "link.xlsx");
    h.open(ups);
    const auto before = readAllBytes(h.dir / "song.ups");
    const auto otherBefore = readAllBytes(h.dir / "other.ups");
    h.platform.setNextFileName(QString::fromStdString((h.dir / chosen.toStdString()).string()));

    h.click("Display");

    QCOMPARE(h.platform.messages, QStringList{message});
    QVERIFY(readAllBytes(h.dir / "song.ups") == before);
    QVERIFY(readAllBytes(h.dir / "other.ups") == otherBefore);
    // The link must still be a link: replacing it with a regular file would spare song.ups but
    // lose the link.
    QVERIFY(fs::is_symlink(h.dir / "link.xlsx"));
    QCOMPARE(h.window.upsFilePath(), ups);
}

void MainWindowTest::styleCopyingShowsModalDialog() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    QString shownName;
    QWidget* shownParent = nullptr;
    // The click below does not return while the modal dialog is open, so the code that inspects
    // and closes it has to be queued first. It runs in the dialog's own event loop, and reject()
    // lets the click return. If no dialog appears, the name stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            shownName = modal->objectName();
            shownParent = modal->parentWidget();
            static_cast<QDialog*>(modal)->reject();
        }
    });
    h.click("OpenCpyForm");
    QCOMPARE(shownName, QStringLiteral("CpyForm"));
    QCOMPARE(shownParent, &h.window);
}

void MainWindowTest::exitClosesTheWindow() {
    MainWindowHarness h;
    h.open(h.write("song.ups", floppyFixture()));
    const auto before = readAllBytes(pathOf(h.window.upsFilePath()));
    const fs::path path = pathOf(h.window.upsFilePath());
    h.action("Exit")->trigger();
    QVERIFY(!h.window.isVisible());
    QVERIFY(h.platform.messages.isEmpty());
    QVERIFY(readAllBytes(path) == before);
}

void MainWindowTest::infoWindowsStayOpenAfterExit() {
    MainWindowHarness h;
    const auto shown = [](const char* name) {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The comparison yields true or false, which adds 1 or 0. Hidden windows are left out,
            // so a window that was closed but still exists does not count.
            count += w->objectName() == QLatin1String(name) && w->isVisible();
        }
        return count;
    };
    h.action("About")->trigger();
    // The second About must bring back the window already shown, so the count stays at 1.
    h.action("About")->trigger();
    h.action("OpenFrmHelp")->trigger();
    QCOMPARE(shown("frmAbout"), 1);
    QCOMPARE(shown("frmHelp"), 1);

    h.action("Exit")->trigger();

    QVERIFY(!h.window.isVisible());
    QCOMPARE(shown("frmAbout"), 1);
    QCOMPARE(shown("frmHelp"), 1);
    // These windows outlive the main window, so the test closes them itself; otherwise they would
    // stay on screen during the tests that follow.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmAbout") ||
            w->objectName() == QLatin1String("frmHelp")) {
            w->close();
        }
    }
}

void MainWindowTest::longFileNameIsShortenedNotCut() {
    MainWindowHarness h;
    const std::string name = "A very long name of a performance set from the last tour.ups";
    const QString path = h.write(name, floppyFixture());
    h.open(path);

    auto* label = h.find<ui::ElidedLabel>("lblFileNameBox");
    // text() keeps the full name and shownText() gives what is drawn. Code that reads the label,
    // such as the harness and PaintRecorder, thus gets the real name however narrow the label is.
    QCOMPARE(label->text(), QString::fromStdString(name));
    QCOMPARE(label->toolTip(), QDir::toNativeSeparators(path));
    const QString shownText = label->shownText();
    // U+2026 is the ellipsis character. With the start and the extension both kept, it has to
    // stand in the middle, where the least useful part of the name is dropped.
    QVERIFY2(shownText.contains(QChar(0x2026)), qPrintable(shownText));
    QVERIFY(shownText.startsWith(QLatin1String("A very")));
    QVERIFY(shownText.endsWith(QLatin1String(".ups")));
    QVERIFY(label->fontMetrics().horizontalAdvance(shownText) <= label->contentsRect().width());
}

// Supplies main() with the application object that widgets need, and runs the slots. The .moc file
// must be included here because the class with Q_OBJECT is defined in a .cpp file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
