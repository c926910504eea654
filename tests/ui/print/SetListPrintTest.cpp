// The printed set list: pages for A4 and Letter, every memory once in the
// document's text, no type under 9 pt, the paper of the locale, a filtered
// print, the PDF's guard, and the File menu's three entries of the main
// window and of the Performance Memories window.

#include "core/format/UpsFile.h"
#include "core/setlist/SetList.h"
#include "core/view/GroupLabels.h"
#include "core/view/MemoryColumns.h"
#include "core/words/SetListText.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFileAliases.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/memories/MemoriesWindow.h"
#include "ui/print/PrintDialogs.h"
#include "ui/print/SetListPainter.h"
#include "ui/print/SetListPdf.h"
#include "ui/print/SetListPrinting.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

const QString kPdfToText = QStringLiteral(RELINKOR_PDFTOTEXT);

/// The text of the PDF at `path`, as pdftotext reads it, page by page; the
/// font's ligatures ("fi" drawn as one sign) read as their letters.
QStringList pdfPages(const QString& path) {
    QProcess process;
    process.start(kPdfToText, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("pdftotext failed: %s", process.readAllStandardError().constData());
        return {};
    }
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast(); // after the last page's form feed
    }
    return pages;
}

/// The heights of the words of the PDF at `path` in points, as pdftotext
/// boxes them: the font's line height, in proportion to its size.
QList<double> wordHeights(const QString& path) {
    QProcess process;
    process.start(kPdfToText, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)")re"));
    QList<double> heights;
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const auto box = match.next();
        heights << box.captured(2).toDouble() - box.captured(1).toDouble();
    }
    return heights;
}

/// A word of a PDF page as pdftotext boxes it, in points from the top.
struct WordBox {
    QString text;
    double top = 0;
    double bottom = 0;
};

/// The words of each page of the PDF at `path`.
QList<QList<WordBox>> pageWords(const QString& path) {
    QProcess process;
    process.start(kPdfToText, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re"));
    QList<QList<WordBox>> pages;
    const QStringList pageTexts =
        QString::fromUtf8(process.readAllStandardOutput()).split(QStringLiteral("<page "));
    for (qsizetype p = 1; p < pageTexts.size(); ++p) {
        QList<WordBox> words;
        for (auto match = word.globalMatch(pageTexts[p]); match.hasNext();) {
            const auto box = match.next();
            words.push_back(
                {box.captured(3), box.captured(1).toDouble(), box.captured(2).toDouble()});
        }
        pages.push_back(words);
    }
    return pages;
}

/// The first word of `words` that reads `text`; an empty box when none does.
WordBox wordOf(const QList<WordBox>& words, const QString& text) {
    for (const WordBox& box : words) {
        if (box.text == text) {
            return box;
        }
    }
    return {};
}

/// Saves the first page of the PDF at `path` as `<name>.png` in
/// $RELINKOR_SCREENSHOTS, when set, for a person to look at.
void savePicture(const QString& path, const QString& name) {
    const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    const QString pdfToPng = QFileInfo(kPdfToText).absolutePath() + QStringLiteral("/pdftoppm");
    QProcess::execute(pdfToPng, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                 QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                 QStringLiteral("1"), path, folder + QChar('/') + name});
}

/// How often each memory label A11 ... C88 stands in `text`.
QMap<QString, int> labelCounts(const QString& text) {
    static const QRegularExpression label(QStringLiteral(R"(\b[ABC][1-8][1-8]\b)"));
    QMap<QString, int> counts;
    for (auto match = label.globalMatch(text); match.hasNext();) {
        ++counts[match.next().captured()];
    }
    return counts;
}

SetList setListOf(const UpsFixture& fixture, const SetListChoice& choice = {}) {
    TempDir dir;
    fixture.writeTo(dir / "gig.ups");
    return buildSetList(loadUpsFile(dir / "gig.ups"), "gig.ups", "2026-12-31", choice);
}

/// Prints `list` to a PDF at `path` on `size`, portrait, as the program sets
/// up its pages; returns the pages painted.
int printToPdf(const SetList& list, const QString& path, QPageSize::PageSizeId size) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ui::setUpSetListPage(printer);
    printer.setPageSize(QPageSize(size));
    return ui::paintSetList(list, printer);
}

/// A print dialog that prints to a PDF file, and a preview that draws into one.
class PdfPrintDialogs : public ui::PrintDialogs {
public:
    explicit PdfPrintDialogs(QString path) : path_(std::move(path)) {}
    bool choosePrinter(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        return answer;
    }
    void showPreview(QWidget*, QPrinter& printer,
                     const std::function<void(QPrinter&)>& paint) override {
        ++previews;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        paint(printer);
    }
    bool answer = true;
    int printDialogs = 0;
    int previews = 0;

private:
    QString path_;
};

/// The window's writers of a new file, each given `path` as the user would
/// give it: in the print dialog (printing to a file), in the print dialog of
/// the preview, in the save dialog of "Export as PDF..." and of "Save data in
/// Excel".
enum class Writer { Print, PreviewPrint, ExportPdf, Workbook };

void writeThrough(Writer writer, MainWindowHarness& harness, const QString& path) {
    PdfPrintDialogs dialogs(path);
    harness.window.findChild<ui::SetListPrinting*>(QStringLiteral("setListPrinting"))
        ->setPrintDialogs(dialogs);
    switch (writer) {
    case Writer::Print:
        harness.action("PrintSetList")->trigger();
        break;
    case Writer::PreviewPrint:
        harness.action("PreviewSetList")->trigger();
        break;
    case Writer::ExportPdf:
        harness.platform.setNextFileName(path);
        harness.action("ExportSetListPdf")->trigger();
        break;
    case Writer::Workbook:
        harness.platform.setNextFileName(path);
        harness.click("Display");
        break;
    }
}

/// A file whose memories hold names a filter can find: every seventh one is a ballad.
UpsFixture namedFixture() {
    UpsFixture fixture;
    for (std::size_t r = 0; r < 192; r += 7) {
        fixture.performanceName(r, "Ballad");
    }
    fixture.externalStyle(5, "POP1", 5).song(5, "INTRO", 255);
    return fixture;
}

/// The column of the Performance Memories window's table that shows `field`
/// (the first of its fields, the memory, is the rows' header).
int memoriesColumnOf(FieldId field) {
    return static_cast<int>(FieldColumns(kMemoryColumns).columnOf(field).value()) - 1;
}

/// The main window with the named file open and the Performance Memories
/// window shown, whose own "Export as PDF..." saves to setlist.pdf.
struct MemoriesPrintHarness : MainWindowHarness {
    ui::MemoriesWindow* memories = nullptr;

    MemoriesPrintHarness() {
        open(write("gig.ups", namedFixture()));
        action("OpenFrmMemories")->trigger();
        memories = window.findChild<ui::MemoriesWindow*>();
        if (!memories) {
            qFatal("no memories window");
        }
    }
    QTableView* table() const {
        return memories->findChild<QTableView*>(QStringLiteral("memoriesTable"));
    }
    QAction* entry(const char* name) const {
        return memories->findChild<QAction*>(QString::fromLatin1(name));
    }
    /// The pages of the PDF that the window's own entry saves; its first
    /// page as `picture`.png for a person to look at.
    QStringList exportPdf(const QString& picture) {
        const QString pdf = QString::fromStdString((dir / "setlist.pdf").string());
        QFile::remove(pdf);
        platform.setNextFileName(pdf);
        entry("ExportSetListPdf")->trigger();
        savePicture(pdf, picture);
        return pdfPages(pdf);
    }
};

} // namespace

class SetListPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QFileInfo(kPdfToText).isExecutable()) {
            // CI installs it (scripts/install-deps.sh): there a skip would hide the tests.
            if (qEnvironmentVariableIsSet("CI")) {
                QFAIL("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
            }
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF cannot be read back");
        }
    }

    void pagesAndLabels_data() {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("pages");
        // At 10 pt a bank of 64 memories does not fit on either page, so each
        // bank is split between A48 and A51: two pages a bank, six in all.
        QTest::newRow("A4") << int(QPageSize::A4) << 6;
        QTest::newRow("Letter") << int(QPageSize::Letter) << 6;
    }
    void pagesAndLabels() {
        QFETCH(int, pageSize);
        QFETCH(int, pages);
        TempDir dir;
        const QString pdf = QString::fromStdString((dir / "setlist.pdf").string());

        QCOMPARE(printToPdf(setListOf(namedFixture()), pdf, QPageSize::PageSizeId(pageSize)),
                 pages);

        savePicture(pdf, QStringLiteral("setlist-") + QString::fromLatin1(QTest::currentDataTag()));
        const QStringList text = pdfPages(pdf);
        QCOMPARE(text.size(), pages);
        const QMap<QString, int> counts = labelCounts(text.join(QChar('\n')));
        QCOMPARE(counts.size(), 192);
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            QVERIFY2(it.value() == 1, qPrintable(it.key() + " appears more than once"));
        }
        QVERIFY(text[0].contains(QStringLiteral("gig.ups \u2014 printed 2026-12-31")));
        QVERIFY(text[0].contains(QStringLiteral("Bank A")));
        QVERIFY(text[0].contains(QStringLiteral("A48")) && !text[0].contains("A51"));
        QVERIFY(text[1].contains(QStringLiteral("A51")) && text[1].contains("A88"));
        QVERIFY(text[2].contains(QStringLiteral("Bank B")));
        QVERIFY(text[1].contains(QStringLiteral("Page 2 of 6")));
        QVERIFY(text[0].contains(QStringLiteral("POP1")));
        QVERIFY(text[0].contains(QStringLiteral("INTRO")));
        QVERIFY(text[0].contains(QStringLiteral("Floppy (FDD)")));

        // The title is set in 12 pt and is the first word; no word's box is
        // smaller than that of 9 pt type of the same font.
        const QList<double> heights = wordHeights(pdf);
        QVERIFY(heights.size() > 192);
        const double smallest = *std::min_element(heights.begin(), heights.end());
        QVERIFY2(smallest >= heights.first() * 9.0 / 12.0 * 0.99,
                 qPrintable(QStringLiteral("%1 pt against %2 pt of the title")
                                .arg(smallest)
                                .arg(heights.first())));
    }

    void halfBanksFillTheirPages_data() {
        QTest::addColumn<int>("pageSize");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }
    void halfBanksFillTheirPages() {
        QFETCH(int, pageSize);
        TempDir dir;
        const QString pdf = QString::fromStdString((dir / "setlist.pdf").string());
        printToPdf(setListOf(namedFixture()), pdf, QPageSize::PageSizeId(pageSize));

        const QList<QList<WordBox>> pages = pageWords(pdf);
        QCOMPARE(pages.size(), 6);
        const QStringList firstLabels{"A11", "A51", "B11", "B51", "C11", "C51"};
        const QStringList lastLabels{"A48", "A88", "B48", "B88", "C48", "C88"};
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QList<WordBox>& words = pages[p];
            const WordBox title = words.first();
            const WordBox first = wordOf(words, firstLabels[p]);
            const WordBox last = wordOf(words, lastLabels[p]);
            const WordBox pageNumber = wordOf(words, QStringLiteral("Page"));
            QVERIFY2(!first.text.isEmpty() && !last.text.isEmpty() && !pageNumber.text.isEmpty(),
                     qPrintable(firstLabels[p]));
            // The memories' rows take most of the height between the title
            // and the page number.
            const double rows = last.bottom - first.top;
            const double between = pageNumber.top - title.bottom;
            QVERIFY2(rows >= 0.85 * between,
                     qPrintable(QStringLiteral("page %1: rows %2 pt of %3 pt")
                                    .arg(p + 1)
                                    .arg(rows)
                                    .arg(between)));
            // Rows stretch, the type does not: the labels stay at 10 pt
            // against the title's 12 pt.
            const double labelSize = (first.bottom - first.top) / (title.bottom - title.top) * 12;
            QVERIFY2(qAbs(labelSize - 10.0) < 0.2, qPrintable(QString::number(labelSize)));
        }
    }

    void aPdfTakesThePaperOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("pageSize");
        QTest::newRow("metric") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("inches") << "en_US" << int(QPageSize::Letter);
    }
    void aPdfTakesThePaperOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, pageSize);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        ui::setUpSetListPage(printer);
        QLocale::setDefault(before);
        QCOMPARE(int(printer.pageLayout().pageSize().id()), pageSize);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }

    void filteredPrintHoldsOnlyTheFilteredMemories() {
        SetListChoice choice{SetListChoice::Scope::Filtered, "ballad", {}};
        for (std::size_t r = 0; r < 192; r += 7) {
            choice.records.push_back(r);
        }
        TempDir dir;
        const QString pdf = QString::fromStdString((dir / "ballads.pdf").string());

        QCOMPARE(printToPdf(setListOf(namedFixture(), choice), pdf, QPageSize::A4), 1);
        savePicture(pdf, QStringLiteral("setlist-filtered"));

        const QString text = pdfPages(pdf).join(QChar('\n'));
        QVERIFY2(text.contains(QStringLiteral("(filtered: 'ballad', 28 of 192 memories)")),
                 qPrintable(text));
        QMap<QString, int> expected;
        for (std::size_t r : choice.records) {
            expected[QString::fromStdString(groupLabels().at(r))] = 1;
        }
        QCOMPARE(labelCounts(text), expected);
    }

    void pdfOverAUpsFileIsRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("the open file") << "gig.ups"
                                       << "gig.ups is the UPS file itself; give the PDF another "
                                          "name. Nothing was written.";
        QTest::newRow("another UPS file")
            << "other.ups"
            << "other.ups is a UPS file; give the PDF another name. Nothing was "
               "written.";
    }
    void pdfOverAUpsFileIsRefused() {
        QFETCH(QString, target);
        QFETCH(QString, message);
        MainWindowHarness harness;
        const QString open = harness.write("gig.ups", namedFixture());
        harness.write("other.ups", UpsFixture());
        const auto before = readAllBytes(harness.dir / target.toStdString());
        harness.open(open);

        harness.platform.setNextFileName(
            QString::fromStdString((harness.dir / target.toStdString()).string()));
        harness.action("ExportSetListPdf")->trigger();

        QCOMPARE(harness.platform.messages, QStringList{message});
        QCOMPARE(readAllBytes(harness.dir / target.toStdString()), before);
    }

    void noWriterReplacesAUpsFile_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("alias");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plantedLater");
        const struct {
            Writer writer;
            const char* caption;
            const char* name;
        } writers[] = {{Writer::Print, "Print", "setlist.pdf"},
                       {Writer::PreviewPrint, "Preview's print", "setlist.pdf"},
                       {Writer::ExportPdf, "Export as PDF", "setlist.pdf"},
                       {Writer::Workbook, "Excel", "table.xlsx"}};
        for (const auto& writer : writers) {
            for (const NamedAlias& alias : kUpsFileAliases) {
                QTest::addRow("%s, %s", writer.caption, alias.name)
                    << int(writer.writer) << int(alias.alias) << writer.name << false;
            }
            QTest::addRow("%s, a symbolic link planted after the dialog", writer.caption)
                << int(writer.writer) << int(UpsFileAlias::SymbolicLink) << writer.name << true;
        }
    }
    void noWriterReplacesAUpsFile() {
        QFETCH(int, writer);
        QFETCH(int, alias);
        QFETCH(QString, name);
        QFETCH(bool, plantedLater);
        MainWindowHarness harness;
        const auto ups = harness.dir / "gig.ups";
        harness.open(harness.write("gig.ups", namedFixture()));
        const auto before = readAllBytes(ups);
        const auto target = harness.dir / name.toStdString();

        std::optional<AliasOfUpsFile> made;
        RecordingFileSystem recording;
        std::filesystem::path given = target;
        if (plantedLater) {
            // the link appears once the new file is begun beside the target
            recording.setHook([&](const FileCall& call) {
                if (call.op == FileCall::Op::CreateTemporary && !made) {
                    made.emplace(ups, UpsFileAlias(alias), name.toStdString());
                }
                return std::error_code();
            });
        } else {
            made.emplace(ups, UpsFileAlias(alias), name.toStdString());
            if (!made->path()) {
                QSKIP("no right to mount here");
            }
            given = *made->path();
        }
        const auto aliasBytes = plantedLater ? before : readAllBytes(given);

        writeThrough(Writer(writer), harness, QString::fromStdString(given.string()));

        QCOMPARE(readAllBytes(ups), before);
        QCOMPARE(readAllBytes(given), aliasBytes); // another UPS file is kept too
        QCOMPARE(harness.platform.messages.size(), 1);
        const QString message = harness.platform.messages.first();
        QVERIFY2(message.contains(QStringLiteral("is the UPS file itself")) ||
                     message.contains(QStringLiteral("is a UPS file")),
                 qPrintable(message));
    }

    void entriesAreEnabledWhileAFileIsOpen() {
        MainWindowHarness harness;
        for (const char* name : {"PrintSetList", "PreviewSetList", "ExportSetListPdf"}) {
            QVERIFY2(!harness.action(name)->isEnabled(), name);
        }
        QCOMPARE(harness.action("PrintSetList")->shortcut(), QKeySequence(QKeySequence::Print));
        harness.open(harness.write("gig.ups", UpsFixture()));
        for (const char* name : {"PrintSetList", "PreviewSetList", "ExportSetListPdf"}) {
            QVERIFY2(harness.action(name)->isEnabled(), name);
        }
        harness.action("Close")->trigger();
        QVERIFY(!harness.action("ExportSetListPdf")->isEnabled());
    }

    void exportAsPdfSavesTheWholeListWithTheExtension() {
        MainWindowHarness harness;
        harness.open(harness.write("gig.ups", namedFixture()));
        harness.platform.setNextFileName(
            QString::fromStdString((harness.dir / "setlist").string()));
        harness.action("ExportSetListPdf")->trigger();

        QCOMPARE(harness.platform.messages,
                 QStringList{QStringLiteral("Set list saved as setlist.pdf")});
        QCOMPARE(harness.platform.filtersAsked.last(), QStringLiteral("PDF files (*.pdf)"));
        const QStringList text =
            pdfPages(QString::fromStdString((harness.dir / "setlist.pdf").string()));
        QCOMPARE(labelCounts(text.join(QChar('\n'))).size(), 192);
        QVERIFY(text[0].contains(QStringLiteral("gig.ups \u2014 printed ") +
                                 ui::SetListPrinting::printedDate()));
    }

    void pdfDialogStartsInTheLastExportsFolder_data() {
        QTest::addColumn<QString>("exportedTo"); // a folder of the harness's; "" none
        QTest::addColumn<bool>("goneSince");
        QTest::addColumn<QString>("shown"); // "" the open file's folder
        QTest::newRow("first export") << "" << false << "";
        QTest::newRow("after an export elsewhere") << "pdfs" << false << "pdfs";
        QTest::newRow("that folder is gone") << "pdfs" << true << "";
    }
    void pdfDialogStartsInTheLastExportsFolder() {
        QFETCH(QString, exportedTo);
        QFETCH(bool, goneSince);
        QFETCH(QString, shown);
        MainWindowHarness harness;
        harness.open(harness.write("gig.ups", namedFixture()));
        const QString home = QString::fromStdString(harness.dir.path().string());
        if (!exportedTo.isEmpty()) {
            const auto folder = harness.dir / exportedTo.toStdString();
            std::filesystem::create_directories(folder);
            harness.platform.setNextFileName(
                QString::fromStdString((folder / "earlier.pdf").string()));
            harness.action("ExportSetListPdf")->trigger();
            QCOMPARE(harness.platform.messages.last(),
                     QStringLiteral("Set list saved as earlier.pdf"));
            if (goneSince) {
                std::filesystem::remove_all(folder);
            }
        }

        harness.platform.setNextFileName(QString()); // cancelled
        harness.action("ExportSetListPdf")->trigger();

        QCOMPARE(harness.platform.saveFolders.last(),
                 shown.isEmpty() ? home : home + QChar('/') + shown);
        QCOMPARE(harness.platform.saveNames.last(), QStringLiteral("gig.pdf"));

        // The workbook's dialog keeps its empty name.
        harness.platform.setNextFileName(QString());
        harness.click("Display");
        QCOMPARE(harness.platform.saveNames.last(), QString());
    }

    void printAndPreviewGoThroughTheirDialogs() {
        MainWindowHarness harness;
        harness.open(harness.write("gig.ups", namedFixture()));
        const QString pdf = QString::fromStdString((harness.dir / "printed.pdf").string());
        PdfPrintDialogs dialogs(pdf);
        harness.window.findChild<ui::SetListPrinting*>(QStringLiteral("setListPrinting"))
            ->setPrintDialogs(dialogs);

        dialogs.answer = false;
        harness.action("PrintSetList")->trigger();
        QCOMPARE(dialogs.printDialogs, 1);
        QVERIFY(!QFileInfo::exists(pdf)); // cancelled: nothing printed

        dialogs.answer = true;
        harness.action("PrintSetList")->trigger();
        QCOMPARE(pdfPages(pdf).size(), 6);
        QFile::remove(pdf);

        harness.action("PreviewSetList")->trigger();
        QCOMPARE(dialogs.previews, 1);
        QCOMPARE(pdfPages(pdf).size(), 6);
        QCOMPARE(harness.platform.messages, QStringList());
    }

    void memoriesWindowHasItsOwnEntries() {
        MemoriesPrintHarness harness;
        const QMenuBar* bar = harness.memories->menuBar();
        const QMenu* file = bar->findChild<QMenu*>(QStringLiteral("memoriesFileMenu"));
        QVERIFY(file);
        QCOMPARE(file->title(), QStringLiteral("&File"));
        QStringList names;
        for (const QAction* action : file->actions()) {
            names << action->objectName();
        }
        QCOMPARE(names, QStringList({"PrintSetList", "PreviewSetList", "ExportSetListPdf"}));
        QVERIFY(harness.entry("PrintSetList") != harness.action("PrintSetList"));
        QCOMPARE(harness.entry("PrintSetList")->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(harness.entry("ExportSetListPdf")->isEnabled());
        harness.action("Close")->trigger();
        QVERIFY(!harness.entry("ExportSetListPdf")->isEnabled());
    }

    void memoriesWindowPrintsItsFilteredRows() {
        MemoriesPrintHarness harness;
        harness.memories->findChild<QLineEdit*>(QStringLiteral("memoriesFilter"))
            ->setText(QStringLiteral("ballad"));

        const QStringList pages = harness.exportPdf(QStringLiteral("setlist-memories-filtered"));
        const QString text = pages.join(QChar('\n'));
        QCOMPARE(pages.size(), 1);
        QVERIFY2(text.contains(QStringLiteral("(filtered: 'ballad', 28 of 192 memories)")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Bank A")) && text.contains(QStringLiteral("Bank C")));
        QMap<QString, int> expected;
        for (std::size_t r = 0; r < 192; r += 7) {
            expected[QString::fromStdString(groupLabels().at(r))] = 1;
        }
        QCOMPARE(labelCounts(text), expected);
        QCOMPARE(harness.platform.messages,
                 QStringList{QStringLiteral("Set list saved as setlist.pdf")});
    }

    void memoriesWindowPrintsItsSelectionInItsOrder() {
        MemoriesPrintHarness harness;
        harness.memories->findChild<QLineEdit*>(QStringLiteral("memoriesFilter"))
            ->setText(QStringLiteral("a1")); // A11-A18; a selection wins over the filter
        QTableView* table = harness.table();
        // By style, last first: A16 (the only style), then the others in
        // memory order; rows 0 and 2 are A16 and A12.
        table->sortByColumn(memoriesColumnOf(FieldId::Style), Qt::DescendingOrder);
        const QString first = table->model()->headerData(0, Qt::Vertical).toString();
        const QString third = table->model()->headerData(2, Qt::Vertical).toString();
        for (int row : {0, 2}) {
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        }

        const QString text =
            harness.exportPdf(QStringLiteral("setlist-memories-selected")).join(QChar('\n'));
        QVERIFY2(text.contains(QStringLiteral("(2 selected memories)")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Bank "))); // not in memory order: one list
        QCOMPARE(first, QStringLiteral("A16"));
        QCOMPARE(labelCounts(text), (QMap<QString, int>{{first, 1}, {third, 1}}));
        QVERIFY(text.indexOf(first) < text.indexOf(third));
    }

    void memoriesWindowPrintsAllRowsInItsSortOrder() {
        MemoriesPrintHarness harness;
        // A16 (the only style) first, then the others in memory order.
        harness.table()->sortByColumn(memoriesColumnOf(FieldId::Style), Qt::DescendingOrder);

        const QStringList pages = harness.exportPdf(QStringLiteral("setlist-memories-sorted"));
        const QString text = pages.join(QChar('\n'));
        QVERIFY(!text.contains(QStringLiteral("(filtered")) && !text.contains("selected"));
        QVERIFY(!text.contains(QStringLiteral("Bank ")));
        QCOMPARE(labelCounts(text).size(), 192);
        QVERIFY(pages[0].indexOf(QStringLiteral("A16")) < pages[0].indexOf(QStringLiteral("A11")));
        QVERIFY(pages.last().contains(QStringLiteral("C88")));
    }
};

QTEST_MAIN(SetListPrintTest)
#include "SetListPrintTest.moc"
