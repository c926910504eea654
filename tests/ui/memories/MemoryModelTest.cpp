// The tables of the Performance Memories window: the texts of each column,
// the natural sort order, the filter, the rows that make a summary mixed,
// the cells an edit's plan would change, and the copied text.

#include "core/edit/EditPreview.h"
#include "core/edit/PreviewRows.h"
#include "core/view/MemoryColumns.h"
#include "tests/ui/memories/MemoriesFixture.h"
#include "ui/memories/MemoryCells.h"
#include "ui/memories/MemoryFilter.h"
#include "ui/memories/MemoryTableModel.h"
#include "ui/memories/RowsText.h"
#include "ui/translation/FieldTexts.h"

#include <QBrush>
#include <QFont>
#include <QSet>
#include <QtTest>
#include <optional>
#include <set>
#include <utility>

using namespace relinkor;
using namespace relinkor::testing;
using relinkor::ui::MemoryFilter;
using relinkor::ui::MemoryTableModel;

// QTest::addColumn and QFETCH carry values through Qt's metatype system. The macro must stand at
// global scope, before the first use of these types as test columns.
Q_DECLARE_METATYPE(relinkor::EditChoices)
Q_DECLARE_METATYPE(relinkor::testing::UpsFixture)

namespace {

// The text between a cell's present and new value. previewMarks takes its presence, spaces
// included, as the sign that a cell shows a change.
const QString kArrow = QStringLiteral(" \u2192 ");

/// The model's column of `field`: the first of the columns, the Memory, is
/// the rows' header.
int col(FieldId field) {
    // The position in the column list counts the Memory, so 1 is taken off: Performance, second in
    // the list, becomes model column 0. For the Memory itself the result is -1, which makes no
    // valid index. The field must be in kMemoryColumns, since the lookup's result is dereferenced
    // unchecked.
    return static_cast<int>(*FieldColumns(kMemoryColumns).columnOf(field)) - 1;
}

/// The memories of `fixture` with the previews of `choices` (none: no preview).
struct Shown {
    // The two tints differ in both colours, so a test can tell a preview's mark from the tint of a
    // mixed cell.
    const ui::Tint tint{Qt::darkCyan, Qt::white};
    const ui::Tint mixedTint{Qt::darkYellow, Qt::black};
    UpsData data;
    MemoryTableModel memories{ui::columnTitles(kMemoryColumns)};
    MemoryTableModel diskLinkStyles{ui::columnTitles(kDiskLinkStyleColumns)};
    // Declared after `memories`, its source model, and so destroyed before it. Keep this order
    // when adding members.
    MemoryFilter order;

    // Fills both tables the way the tests need them: parse the fixture, compute the previews if
    // choices are given, then hand the rows to the models. Without choices the list of previews is
    // empty, so the cells hold the file's values alone.
    explicit Shown(const UpsFixture& fixture, std::optional<EditChoices> choices = std::nullopt)
        : data(parseFixture(fixture)) {
        const PreviewTables tables = previewTables(
            data, choices ? previewOfferedEdits(data, *choices) : std::vector<EditPreview>{});
        memories.setTints(tint, mixedTint);
        diskLinkStyles.setTints(tint, mixedTint);
        memories.setRows(ui::shownRows(tables.memories));
        diskLinkStyles.setRows(ui::shownRows(tables.diskLinkStyles));
        order.setSourceModel(&memories);
    }
    // Reads from the model, not through the filter, so `row` is the record number in the file
    // whatever sorting or filter is set on `order`. The Memory has no cell and comes from the
    // vertical header.
    QString text(int row, FieldId field) const {
        if (field == FieldId::Memory) {
            return memories.headerData(row, Qt::Vertical).toString();
        }
        return memories.index(row, col(field)).data().toString();
    }
    /// The Memory labels of the rows the filter shows, in its order.
    QStringList shownMemories() const {
        QStringList labels;
        for (int row = 0; row < order.rowCount(); ++row) {
            labels << order.headerData(row, Qt::Vertical).toString();
        }
        return labels;
    }
};

EditChoices choicesOf(LinkCode code, EqualizerPositions equalizer) {
    // Fields other than these two keep the defaults of EditChoices.
    EditChoices choices;
    choices.newLinkCode = code;
    choices.equalizer = equalizer;
    return choices;
}

/// What the main window offers right after loading the mixed file: its lists
/// show record 0's equalizer.
EditChoices loadedChoices(LinkCode code) {
    // Taking the equalizer from record 0 means a preview leaves that record's equalizer cells
    // unmarked, which markedCellTexts and the count of 190 in previewMarks_data rely on.
    return choicesOf(code, parseFixture(mixedFixture()).equalizer);
}

} // namespace

// QtTest runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot without that ending. The tests share no state: they build their own fixture and Shown,
// so they can run alone or in any order.
class MemoryModelTest : public QObject {
    Q_OBJECT
private slots:
    void titles();
    void cellTexts_data();
    void cellTexts();
    void diskLinkStyleTexts();
    void controlCharactersInNames_data();
    void controlCharactersInNames();
    void sortOrder_data();
    void sortOrder();
    void filter_data();
    void filter();
    void filterIgnoresAccents();
    void rowsThatMakeItMixed_data();
    void rowsThatMakeItMixed();
    void previewMarks_data();
    void previewMarks();
    void markedCellTexts();
    void sameRowCountKeepsRows();
    void copiedText();
    void filterReadsTheFileNotThePreview();
    void mixedCellsTinted();
};

// The title of the row header is asked for separately, because the models' columns start after it:
// ten columns for the memories and two for the Disk Link Styles.
void MemoryModelTest::titles() {
    const Shown shown(mixedFixture());
    QStringList titles;
    for (int c = 0; c < shown.memories.columnCount(); ++c) {
        titles << shown.memories.headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(shown.memories.rowHeaderTitle(), QStringLiteral("Memory"));
    QCOMPARE(titles, QStringList({"Performance", "Style", "Style link", "Midi song", "Midi link",
                                  "Tempo", "L-Freq", "L-Gain", "H-Freq", "H-Gain"}));
    titles.clear();
    for (int c = 0; c < shown.diskLinkStyles.columnCount(); ++c) {
        titles << shown.diskLinkStyles.headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(shown.diskLinkStyles.rowHeaderTitle(), QStringLiteral("No."));
    QCOMPARE(titles, QStringList({"Style", "Link"}));
    // Three banks of 8 times 8 memories, A11 to C88, make 192 rows.
    QCOMPARE(shown.memories.rowCount(), 192);
    QCOMPARE(shown.diskLinkStyles.rowCount(), 111);
}

void MemoryModelTest::cellTexts_data() {
    QTest::addColumn<int>("record");
    // Passed as an int and cast back in cellTexts, so FieldId needs no metatype declaration here.
    QTest::addColumn<int>("fieldNumber"); // a FieldId
    QTest::addColumn<QString>("text");
    using C = FieldId;
    QTest::newRow("first memory") << 0 << int(C::Memory) << "A11";
    // A label is the bank letter and two digits from 1 to 8. Record 63 is 0 * 64 + 7 * 8 + 7,
    // hence A88, and record 64 starts the next bank at B11.
    QTest::newRow("last of bank A") << 63 << int(C::Memory) << "A88";
    QTest::newRow("first of bank B") << 64 << int(C::Memory) << "B11";
    QTest::newRow("last memory") << 191 << int(C::Memory) << "C88";
    QTest::newRow("performance trimmed") << 5 << int(C::Performance) << "BALLAD";
    QTest::newRow("style name") << 31 << int(C::Style) << "STY31";
    QTest::newRow("style on ZIP") << 0 << int(C::StyleLink) << "ZIP (ID5)";
    QTest::newRow("style on ID3") << 30 << int(C::StyleLink) << "ID3";
    QTest::newRow("internal style") << 40 << int(C::StyleLink) << "Internal";
    QTest::newRow("song") << 12 << int(C::MidiSong) << "SONG12";
    QTest::newRow("no song") << 17 << int(C::MidiSong) << "*NoSong*";
    QTest::newRow("song on ID0") << 15 << int(C::MidiLink) << "ID0";
    // Together with the row above, this separates two cases that share byte 0: a song linked to
    // ID0 shows its link, while a memory without a song shows nothing.
    QTest::newRow("no song, midi byte 0") << 17 << int(C::MidiLink) << "";
    QTest::newRow("tempo") << 0 << int(C::Tempo) << "95 bps";
    QTest::newRow("record 0 L-Freq") << 0 << int(C::LowFreq) << "400Hz";
    QTest::newRow("record 1 L-Gain") << 1 << int(C::LowGain) << "5db";
    QTest::newRow("record 2 L-Gain") << 2 << int(C::LowGain) << "0db";
    QTest::newRow("record 3 L-Gain") << 3 << int(C::LowGain) << "-12db";
    QTest::newRow("record 1 H-Freq") << 1 << int(C::HighFreq) << "6kHz";
    QTest::newRow("record 2 H-Freq") << 2 << int(C::HighFreq) << "3kHz";
    QTest::newRow("record 0 H-Gain") << 0 << int(C::HighGain) << "-3db";
    QTest::newRow("record 191 H-Gain") << 191 << int(C::HighGain) << "0db";
}

// Checks the plain state of a cell as well as its text: with no preview it is not marked as
// changed, offers no font or background of its own, and its stored text equals the shown one.
void MemoryModelTest::cellTexts() {
    QFETCH(int, record);
    QFETCH(int, fieldNumber);
    const auto field = static_cast<FieldId>(fieldNumber);
    QFETCH(QString, text);
    const Shown shown(mixedFixture());
    QCOMPARE(shown.text(record, field), text);
    // The Memory lives in the header, and col() gives -1 for it, so there is no cell whose roles
    // could be read.
    if (field != FieldId::Memory) {
        const QModelIndex cell = shown.memories.index(record, col(field));
        QVERIFY(!cell.data(MemoryTableModel::ChangedRole).toBool());
        QVERIFY(!cell.data(Qt::FontRole).isValid());
        QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
        QCOMPARE(cell.data(MemoryTableModel::StoredTextRole).toString(), text);
    }
}

void MemoryModelTest::diskLinkStyleTexts() {
    UpsFixture fixture = mixedFixture();
    // Entry 110 is the last of the 111. Its padded name must come out trimmed, and link 254 must
    // read as Internal.
    fixture.diskLinkStyleName(110, "  LAST  ").diskLinkStyleLink(110, 254);
    const Shown shown(fixture);
    const auto row = [&](int entry) {
        // The header counts from 1, so entry 110 is labelled 111. The two cells after it are the
        // style's name and its link.
        QStringList cells{shown.diskLinkStyles.headerData(entry, Qt::Vertical).toString()};
        for (int c = 0; c < 2; ++c) {
            cells << shown.diskLinkStyles.index(entry, c).data().toString();
        }
        return cells;
    };
    QCOMPARE(row(0), QStringList({"1", "DLS001", "ZIP (ID5)"}));
    QCOMPARE(row(110), QStringList({"111", "LAST", "Internal"}));
}

// A name may hold any byte; the table shows each control character as the
// command line does, U+FFFD, so that nothing invisible or line-breaking is drawn.
void MemoryModelTest::controlCharactersInNames_data() {
    // Selects the branch in controlCharactersInNames that stores the name and reads it back; a
    // value other than the first two falls through to the Disk Link Style.
    QTest::addColumn<QString>("where"); // "performance", "song" or "disk link style"
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    const QString r = QStringLiteral("\uFFFD");
    // The length 4 is given explicitly, since a QByteArray made from the bare literal would end at
    // the NUL and lose the L.
    QTest::newRow("NUL inside a performance name")
        << "performance" << QByteArray("NU\0L", 4) << "NU" + r + "L";
    QTest::newRow("tab, DEL and a C0 control")
        << "performance" << QByteArray("A\tB\x7f\x01") << "A" + r + "B" + r + r;
    QTest::newRow("line break") << "performance" << QByteArray("TWO\nLINE") << "TWO" + r + "LINE";
    QTest::newRow("undefined byte 0x81 (a C1 control)")
        << "performance" << QByteArray("X\x81Y") << "X" + r + "Y";
    // Byte 0x80 is the euro sign in Windows-1252, although it is a control character in Latin-1.
    // Replacing the whole range 0x80 to 0x9F would pass the 0x81 row above but fail here.
    QTest::newRow("Windows-1252 letters and signs stay")
        << "performance" << QByteArray("CAF\xc9 \x80\xa9")
        << QStringLiteral("CAF\u00c9 \u20ac\u00a9");
    // Only the escape character itself is replaced; the printable "[31m" after it stays as text.
    QTest::newRow("escape in a song name") << "song" << QByteArray("S\x1b[31m") << "S" + r + "[31m";
    QTest::newRow("NUL in a disk link style name")
        << "disk link style" << QByteArray("D\0\x02", 3) << "D" + r + r;
}

void MemoryModelTest::controlCharactersInNames() {
    QFETCH(QString, where);
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    UpsFixture fixture = mixedFixture();
    // Built from pointer and size, because a string made from the pointer alone would stop at the
    // first NUL and the NUL rows would test nothing.
    const std::string raw(name.constData(), static_cast<std::size_t>(name.size()));
    QString shownText;
    if (where == QLatin1String("performance")) {
        fixture.performanceName(7, raw);
        shownText = Shown(fixture).text(7, FieldId::Performance);
    } else if (where == QLatin1String("song")) {
        // The song is given link 5, ZIP. Only the name matters to this test.
        fixture.song(7, raw, 5);
        shownText = Shown(fixture).text(7, FieldId::MidiSong);
    } else {
        fixture.diskLinkStyleName(2, raw);
        shownText = Shown(fixture).diskLinkStyles.index(2, 0).data().toString();
    }
    QCOMPARE(shownText, text);
}

void MemoryModelTest::sortOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("last");
    using C = FieldId;
    // Sorting by column -1 makes a QSortFilterProxyModel return to the order of its source model.
    QTest::newRow("no column: the file's order")
        << -1 << Qt::AscendingOrder << QStringList{"A11", "A12", "A13"} << "C88";
    // As text "100 bps" would come before "95 bps".
    QTest::newRow("tempo ascending")
        << col(C::Tempo) << Qt::AscendingOrder << QStringList{"A11", "A12", "A14"} << "A13";
    // Equal tempos keep the file's order in this direction too. A14 and A15 have the same tempo,
    // and A14 still comes first; reversing the ascending list would put A15 ahead of it.
    QTest::newRow("tempo descending")
        << col(C::Tempo) << Qt::DescendingOrder << QStringList{"A13", "A14", "A15"} << "A11";
    // As text "12db" would come before "5db".
    QTest::newRow("gain ascending")
        << col(C::LowGain) << Qt::AscendingOrder << QStringList{"A14", "A13", "A16"} << "A15";
    // A11 and A12 both hold 5db, so they follow A15 in the file's order.
    QTest::newRow("gain descending")
        << col(C::LowGain) << Qt::DescendingOrder << QStringList{"A15", "A11", "A12"} << "A14";
}

void MemoryModelTest::sortOrder() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, first);
    QFETCH(QString, last);
    Shown shown(mixedFixture());
    shown.order.sort(column, order);
    const QStringList labels = shown.shownMemories();
    // Checking the size first also protects labels.last() below, which must not be called on an
    // empty list: a failed QCOMPARE leaves the function.
    QCOMPARE(labels.size(), 192);
    QCOMPARE(labels.mid(0, first.size()), first);
    QCOMPARE(labels.last(), last);
}

void MemoryModelTest::filter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onlyMixed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstShown");
    // An empty text matches each row, so the file's 192 memories stay.
    QTest::newRow("empty keeps all") << "" << false << 192 << "A11";
    QTest::newRow("any case") << "ballad" << false << 1 << "A16";
    QTest::newRow("a memory label") << "C88" << false << 1 << "C88";
    // Ten styles on ID3 (records 30 to 39) and three songs on ID3 make 13 rows. The first is
    // record 12, that is 1 * 8 + 4, hence A25.
    QTest::newRow("a link in either link column") << "ID3" << false << 13 << "A25";
    QTest::newRow("a tempo") << "250" << false << 1 << "A13";
    QTest::newRow("nothing matches") << "zzz" << false << 0 << "";
    QTest::newRow("without accents") << "zurich" << false << 1 << "A18";
    QTest::newRow("with other accents") << "ZÛR" << false << 1 << "A18";
    // The five songs and ten styles listed in rowsThatMakeItMixed_data, 15 rows in all, starting
    // at record 12.
    QTest::newRow("only mixed") << "" << true << 15 << "A25";
    // Both conditions must hold. SONG1 is also part of names such as SONG12, so it keeps records
    // 12 to 16 of the 15 mixed rows; the ten with a style on ID3 drop out.
    QTest::newRow("only mixed and a text") << "SONG1" << true << 5 << "A25";
}

void MemoryModelTest::filter() {
    QFETCH(QString, text);
    QFETCH(bool, onlyMixed);
    QFETCH(int, rows);
    QFETCH(QString, firstShown);
    UpsFixture fixture = mixedFixture();
    // Record 7 is A18. The stored name has a u with diaeresis, so "zurich" and "ZÛR" match only if
    // accents and case are ignored both in the name and in the typed text.
    fixture.performanceName(7, "Z\xFCrich"); // Windows-1252
    Shown shown(fixture);
    shown.order.setText(text);
    shown.order.setOnlyMakesMixed(onlyMixed);
    const QStringList labels = shown.shownMemories();
    QCOMPARE(labels.size(), rows);
    // QStringList::value returns an empty string when there is no such entry, which is what the
    // row without matches expects.
    QCOMPARE(labels.value(0), firstShown);
    // Clearing both conditions must bring back all rows, so the filter hides rows without losing
    // them.
    shown.order.setText({});
    shown.order.setOnlyMakesMixed(false);
    QCOMPARE(shown.order.rowCount(), 192);
}

// Record 20 is 2 * 8 + 4, hence A35. The typed texts cover a plain spelling, an accented one and a
// fragment that runs across the space between the words. One Shown serves all three, so a new text
// must replace the one before.
void MemoryModelTest::filterIgnoresAccents() {
    UpsFixture fixture = mixedFixture();
    fixture.performanceName(20, "Caf\xE9 Bossa"); // Windows-1252 é
    Shown shown(fixture);
    for (const QString& typed :
         {QStringLiteral("CAFE"), QStringLiteral("caf\u00E9"), QStringLiteral("\u00C9 b")}) {
        shown.order.setText(typed);
        QCOMPARE(shown.shownMemories(), QStringList{"A35"});
    }
}

void MemoryModelTest::rowsThatMakeItMixed_data() {
    QTest::addColumn<UpsFixture>("fixture");
    QTest::addColumn<QList<int>>("records");
    // Kept in ascending order, as the test collects the rows from top to bottom and compares the
    // lists element by element.
    QList<int> both;
    for (int r = 12; r < 17; ++r) {
        both << r; // songs on ID3 and ID0 among songs on ZIP
    }
    for (int r = 30; r < 40; ++r) {
        both << r; // styles on ID3 among styles on ZIP
    }
    QTest::newRow("both summaries mixed") << mixedFixture() << both;
    // A copy of the mixed fixture whose songs 12 to 16 are moved to link 5, ZIP, like the other
    // songs. With the midi links uniform, only the styles remain mixed, and mid(5) drops those
    // five records from the expected list.
    UpsFixture stylesOnly = mixedFixture();
    for (std::size_t r = 12; r < 17; ++r) {
        stylesOnly.midiLink(r, 5);
    }
    QTest::newRow("styles mixed only") << stylesOnly << both.mid(5);
    QTest::newRow("nothing mixed") << allOnId3Fixture() << QList<int>{};
}

void MemoryModelTest::rowsThatMakeItMixed() {
    QFETCH(UpsFixture, fixture);
    QFETCH(QList<int>, records);
    const Shown shown(fixture);
    QList<int> marked;
    for (int r = 0; r < shown.memories.rowCount(); ++r) {
        // The role describes the whole row, so reading it from column 0 is enough.
        if (shown.memories.index(r, 0).data(MemoryTableModel::MakesMixedRole).toBool()) {
            marked << r;
        }
    }
    QCOMPARE(marked, records);
}

void MemoryModelTest::previewMarks_data() {
    QTest::addColumn<UpsFixture>("fixture");
    QTest::addColumn<EditChoices>("choices");
    QTest::addColumn<QStringList>("sentences");
    const EqualizerPositions defaults = defaultEqualizerPositions();
    // Thirty styles are on ZIP and change; the ten on ID3 are already there and internal styles
    // are left alone. Two memories already have record 0's equalizer, so 192 - 2 = 190 change.
    QTest::newRow("to ID3 as loaded")
        << mixedFixture() << loadedChoices(3)
        << QStringList{"Styles to ID3 would change 30 memories and 111 Disk Link Styles",
                       "Midi's to ID3 would change 12 memories",
                       "Equalizer would change 190 memories"};
    // Songs on ID0 are never relinked: the midi relink to ZIP leaves them.
    QTest::newRow("to ZIP as loaded")
        << mixedFixture() << loadedChoices(5)
        << QStringList{"Styles to ZIP (ID5) would change 10 memories and 0 Disk Link Styles",
                       "Midi's to ZIP (ID5) would change 3 memories",
                       "Equalizer would change 190 memories"};
    // Neither ZIP nor ID3 is the target here, so both groups count: 30 + 10 = 40 styles and 12 + 3
    // = 15 songs. The songs on ID0 stay out of the count.
    QTest::newRow("to Floppy with the start-up equalizer")
        << mixedFixture() << choicesOf(255, defaults)
        << QStringList{"Styles to Floppy (FDD) would change 40 memories and 111 Disk Link Styles",
                       "Midi's to Floppy (FDD) would change 15 memories",
                       "Equalizer would change 4 memories"};
    // One position without a value is enough for no equalizer edit to be offered, so its sentence
    // is absent rather than counting 0.
    QTest::newRow("an equalizer list without a setting")
        << mixedFixture() << choicesOf(3, EqualizerPositions{std::nullopt, 12, 0, 12})
        << QStringList{"Styles to ID3 would change 30 memories and 111 Disk Link Styles",
                       "Midi's to ID3 would change 12 memories"};
    // Edits with nothing to change are still offered and say 0, but mark no cell.
    QTest::newRow("everything already on target")
        << allOnId3Fixture() << choicesOf(3, defaults)
        << QStringList{"Styles to ID3 would change 0 memories and 0 Disk Link Styles",
                       "Midi's to ID3 would change 0 memories",
                       "Equalizer would change 0 memories"};
    // With no style or midi links in the file, neither relink is offered and only the equalizer's
    // sentence remains.
    QTest::newRow("no links") << UpsFixture() << choicesOf(3, EqualizerPositions{0, 13, 0, 12})
                              << QStringList{"Equalizer would change 192 memories"};
}

// Marked are exactly the cells of the fields each offered edit's plan
// changes, each with the present and the new value; nothing else.
void MemoryModelTest::previewMarks() {
    // The expected marks come from the edits' plans on the file's bytes, computed apart from the
    // tables under test. The loop gathers them as row and column pairs, and the tables are then
    // compared with them cell by cell.
    QFETCH(UpsFixture, fixture);
    QFETCH(EditChoices, choices);
    QFETCH(QStringList, sentences);
    const Shown shown(fixture, choices);

    QStringList shownSentences;
    std::set<std::pair<int, int>> memoryCells;
    std::set<int> diskLinkStyleCells;
    for (const GlobalEdit& edit : offeredEdits(shown.data.statistics, choices)) {
        const EditPreview preview = previewChanges(shown.data.fileBytes, edit);
        shownSentences << QString::fromStdString(preview.sentence);
        for (const FieldChange& change : preview.changes) {
            const int index = static_cast<int>(change.address.index);
            // Changes to Disk Link Styles belong to the second table and have no memory column, so
            // they must be kept away from col().
            if (change.address.field == FieldId::DiskLinkStyleLink) {
                diskLinkStyleCells.insert(index);
            } else {
                // The change's index is the record number, which is also the row, because the
                // model is read without the filter.
                memoryCells.insert({index, col(change.address.field)});
            }
        }
    }
    QCOMPARE(shownSentences, sentences);

    // Visiting all cells catches a mark too many as well as one missing. The changed role, arrow,
    // bold font and background must agree with the plan, while the stored text stays free of
    // arrows even in changed cells.
    for (int r = 0; r < shown.memories.rowCount(); ++r) {
        for (int c = 0; c < shown.memories.columnCount(); ++c) {
            const QModelIndex cell = shown.memories.index(r, c);
            const bool expected = memoryCells.count({r, c}) > 0;
            QCOMPARE(cell.data(MemoryTableModel::ChangedRole).toBool(), expected);
            QCOMPARE(cell.data().toString().contains(kArrow), expected);
            // An unmarked cell returns no font; value<QFont>() then yields a default font, which
            // is not bold.
            QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), expected);
            QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), expected);
            QVERIFY(!cell.data(MemoryTableModel::StoredTextRole).toString().contains(kArrow));
        }
    }
    for (int k = 0; k < shown.diskLinkStyles.rowCount(); ++k) {
        const QModelIndex cell = shown.diskLinkStyles.index(k, 1);
        const bool expected = diskLinkStyleCells.count(k) > 0;
        QCOMPARE(cell.data(MemoryTableModel::ChangedRole).toBool(), expected);
        QCOMPARE(cell.data().toString().contains(kArrow), expected);
    }
}

void MemoryModelTest::markedCellTexts() {
    // The target is ID3 with record 0's equalizer, which includes 5db for L-Gain and 6kHz for
    // H-Freq. A cell gets an arrow where its stored value differs, as in records 2 and 3, and
    // keeps its plain text where it already agrees.
    const Shown shown(mixedFixture(), loadedChoices(3));
    using C = FieldId;
    QCOMPARE(shown.text(0, C::StyleLink), "ZIP (ID5)" + kArrow + "ID3");
    QCOMPARE(shown.text(30, C::StyleLink), QStringLiteral("ID3")); // already there
    QCOMPARE(shown.text(40, C::StyleLink), QStringLiteral("Internal"));
    QCOMPARE(shown.text(11, C::MidiLink), "ZIP (ID5)" + kArrow + "ID3");
    QCOMPARE(shown.text(15, C::MidiLink), QStringLiteral("ID0")); // never relinked
    QCOMPARE(shown.text(17, C::MidiLink), QString());             // no song, byte 0
    QCOMPARE(shown.text(1, C::LowGain), QStringLiteral("5db"));   // as record 0
    QCOMPARE(shown.text(2, C::LowGain), "0db" + kArrow + "5db");
    QCOMPARE(shown.text(3, C::LowGain), "-12db" + kArrow + "5db");
    QCOMPARE(shown.text(2, C::HighFreq), "3kHz" + kArrow + "6kHz");
    QCOMPARE(shown.diskLinkStyles.index(0, 1).data().toString(), "ZIP (ID5)" + kArrow + "ID3");
    // A marked cell keeps its present value's place in the order.
    QCOMPARE(
        shown.memories.index(2, col(C::LowGain)).data(MemoryTableModel::SortRole),
        Shown(mixedFixture()).memories.index(2, col(C::LowGain)).data(MemoryTableModel::SortRole));
}

// A new preview on the same file changes the cells in place: the views keep
// their rows and selection; a Close empties the table.
void MemoryModelTest::sameRowCountKeepsRows() {
    Shown shown(mixedFixture());
    // The spies are attached after Shown has filled the model, so the first setRows is not
    // counted.
    QSignalSpy resets(&shown.memories, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&shown.memories, &QAbstractItemModel::dataChanged);
    // The same 192 rows come back with previews added. That must arrive as a single dataChanged
    // and no reset, since a reset would make views drop their selection.
    shown.memories.setRows(ui::shownRows(
        previewTables(shown.data, previewOfferedEdits(shown.data, loadedChoices(3))).memories));
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changes.size(), 1);
    QVERIFY(shown.memories.index(0, col(FieldId::StyleLink))
                .data(MemoryTableModel::ChangedRole)
                .toBool());
    // Going from 192 rows to none cannot be done in place, so here a reset is expected.
    shown.memories.setRows({});
    QCOMPARE(resets.size(), 1);
    QCOMPARE(shown.memories.rowCount(), 0);
}

// The stored values, not the preview's arrows; the rows' header first.
void MemoryModelTest::copiedText() {
    Shown shown(mixedFixture(), loadedChoices(3));
    // Row numbers passed to rowsAsTabSeparatedText are those of the sorted view, so after this
    // sort 0 and 191 mean the fastest and slowest memory.
    shown.order.sort(col(FieldId::Tempo), Qt::DescendingOrder);
    // Rows of the sorted view: A13 (250 bps) first, A11 (95 bps) last.
    const QString text = ui::rowsAsTabSeparatedText(shown.order, {0, 191}, QStringLiteral("Memory"),
                                                    MemoryTableModel::StoredTextRole);
    QCOMPARE(text,
             QStringLiteral("Memory\tPerformance\tStyle\tStyle link\tMidi song\tMidi link\tTempo\t"
                            "L-Freq\tL-Gain\tH-Freq\tH-Gain\n"
                            "A13\tPERF003\tSTY2\tZIP (ID5)\tSONG2\tZIP (ID5)\t250 bps\t"
                            "200Hz\t0db\t3kHz\t0db\n"
                            "A11\tPERF001\tSTY0\tZIP (ID5)\tSONG0\tZIP (ID5)\t95 bps\t"
                            "400Hz\t5db\t6kHz\t-3db\n"));
    // A tab in a name becomes a space; a memory without a song has no midi link.
    shown.order.sort(-1);
    // Back in the file's order, row 6 is A17 and row 191 is C88. section from 1 drops the title
    // line. The name of A17 holds U+FFFD where a raw tab would shift the columns after it, and the
    // empty cells of C88 keep their tabs so that the columns stay aligned.
    QCOMPARE(
        ui::rowsAsTabSeparatedText(shown.order, {6, 191}, QStringLiteral("Memory"),
                                   MemoryTableModel::StoredTextRole)
            .section(u'\n', 1),
        QStringLiteral("A17\tTab\uFFFDMe\tSTY6\tZIP (ID5)\tSONG6\tZIP (ID5)\t120 bps\t"
                       "200Hz\t0db\t3kHz\t0db\n"
                       "C88\tPERF192\t\tInternal\t*NoSong*\t\t120 bps\t200Hz\t0db\t3kHz\t0db\n"));
}

// A preview's new values are shown, never matched: the filter reads the file.
void MemoryModelTest::filterReadsTheFileNotThePreview() {
    Shown shown(mixedFixture(), choicesOf(255, defaultEqualizerPositions()));
    // Makes sure the preview really shows "Floppy"; without this, finding no rows below would
    // prove nothing.
    QVERIFY(shown.text(0, FieldId::StyleLink).contains(QStringLiteral("Floppy")));
    shown.order.setText(QStringLiteral("floppy"));
    QCOMPARE(shown.order.rowCount(), 0);
    shown.order.setText(QStringLiteral("zip"));
    // The 30 styles on ZIP. The 12 songs on ZIP belong to the same memories and add no rows, and
    // the stored links still match although the preview would replace them.
    QCOMPARE(shown.order.rowCount(), 30);
}

// Asked to, the model tints the links that make a row mixed, and only those.
void MemoryModelTest::mixedCellsTinted() {
    Shown shown(mixedFixture());
    // The indexes are taken once and read before and after the switch, so switching the tint must
    // not reset the model.
    const QModelIndex style = shown.memories.index(30, col(FieldId::StyleLink));
    const QModelIndex song = shown.memories.index(30, col(FieldId::MidiLink));
    // The role reports a mixed cell whether or not tinting is on; the switch affects the colours
    // alone.
    QVERIFY(style.data(MemoryTableModel::MixedCellRole).toBool());
    QVERIFY(!style.data(Qt::BackgroundRole).isValid());
    shown.memories.setMixedCellsTinted(true);
    QCOMPARE(style.data(Qt::BackgroundRole).value<QBrush>().color(), shown.mixedTint.background);
    QCOMPARE(style.data(Qt::ForegroundRole).value<QBrush>().color(), shown.mixedTint.text);
    QVERIFY(!song.data(Qt::BackgroundRole).isValid()); // record 30 has no song
    // Record 0 is on ZIP, the link the styles on ID3 are mixed among, so its cell stays untinted.
    QVERIFY(!shown.memories.index(0, col(FieldId::StyleLink)).data(Qt::BackgroundRole).isValid());
    QVERIFY(!style.data(Qt::FontRole).isValid()); // bold is for a preview's changes
}

// The Q_OBJECT class is declared in a .cpp, so moc's output has to be included here, after the
// class definition; without it the test would not link.
QTEST_MAIN(MemoryModelTest)
#include "MemoryModelTest.moc"
