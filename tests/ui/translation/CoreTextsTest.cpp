// The core's texts as the windows show them: in English word for word what
// the core writes (the command line's texts), in German from the
// translation.

#include "core/drives/MissingOnTarget.h"
#include "core/edit/ChangeListing.h"
#include "core/format/UpsParser.h"
#include "core/history/Restore.h"
#include "core/view/FieldText.h"
#include "core/view/LinkSummary.h"
#include "core/view/MemoryColumns.h"
#include "core/words/CollectText.h"
#include "core/words/CompareText.h"
#include "core/words/DriveCheckText.h"
#include "core/words/SetListText.h"
#include "core/words/SpaceText.h"
#include "export/ExportTable.h"
#include "export/WorkbookExport.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/translation/CoreSamples.h"
#include "tests/ui/translation/German.h"
#include "ui/memories/MemoryCells.h"
#include "ui/translation/CollectTexts.h"
#include "ui/translation/CompareTexts.h"
#include "ui/translation/DriveCheckTexts.h"
#include "ui/translation/EditTexts.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"
#include "ui/translation/SetListTexts.h"

#include <QtTest>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

using namespace relinkor;
using namespace relinkor::testing;

// Needed to carry these enums in test columns and fetch them with QFETCH. The macro has to stand
// outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(relinkor::ErrorId)
Q_DECLARE_METATYPE(relinkor::Written)

namespace {
// what() is the core's own English sentence, the yardstick the window's text is held against.
QString english(const Error& error) {
    return QString::fromStdString(error.what());
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

/// A value the core hands out, as the core's English renderer and the
/// window's renderer write it.
struct RenderedValue {
    // Names the test row. The functions below build the code, kind or count into it, so a failure
    // tells which value was rendered wrongly.
    std::string name;
    // Functions and not finished texts: `shown` is called once with no translation installed and
    // again with the German one, and must give a different text each time.
    std::function<std::string()> english;
    std::function<QString()> shown;
    QString german; // what the window shows in German; empty where the row says only English
};

// Changes `b` in place and leaves `a` alone, so the caller's `b` holds the differences afterwards.
// The setters touch names, links, tempo and equalizer in different records, so that several kinds
// of difference are there to be worded.
UpsComparison sampleComparison(const testing::UpsFixture& a, testing::UpsFixture& b) {
    b.externalStyle(3, "POP", link::kZip)
        .song(4, "SONG", 3)
        .equalizer(5, 1, 1, 1, 1)
        .performanceName(6, "OTHER")
        .tempo(7, 90)
        .diskLinkStyleLink(2, link::kFloppy)
        .styleLink(8, 3);
    // Flips all eight bits, so this byte differs from the one in `a` whatever its value was.
    b.bytes()[0] ^= 0xff;
    return compareUpsFiles(a.bytes(), b.bytes());
}

void addErrors(std::vector<RenderedValue>& values) {
    values.push_back(
        {"error, a file and a reason",
         [] { return std::string(Error(ErrorId::CannotOpenForReading, everyArgument()).what()); },
         [] { return ui::errorText(Error(ErrorId::CannotOpenForReading, everyArgument())); },
         QString()});
    // Names no field and no values. With Written::Part and the path of a copy the sentence grows
    // by two parts: that the file may be partly changed, and how to get the copy back. The reason
    // "Disk full" is an argument and stays as it is in German.
    const ErrorArgs partly{"/home/anna/GIG.UPS", {}, "Disk full", {}, "/backups/GIG.UPS"};
    values.push_back(
        {"error, part written with a copy",
         [=] { return std::string(Error(ErrorId::CannotWrite, partly, Written::Part).what()); },
         [=] { return ui::errorText(Error(ErrorId::CannotWrite, partly, Written::Part)); },
         "/home/anna/GIG.UPS kann nicht geschrieben werden: Disk full. Die Datei ist vielleicht "
         "zum Teil geändert. Eine Kopie davon, wie sie war, liegt unter /backups/GIG.UPS; "
         "'relinkor-cli restore /home/anna/GIG.UPS' (oder Datei > Aus Sicherung "
         "wiederherstellen...) holt sie zurück."});
}

/// The failure missingOnTarget throws for `target`, which has no folder.
Error noFolderFor(LinkCode target) {
    // Takes the error from the core's own check instead of building it by hand, so its id and
    // arguments are those a window would really get. With no drive folders at all, the check must
    // throw for each target.
    try {
        missingOnTarget(PerformanceTable{}, DriveFolders{}, target);
    } catch (const Error& error) {
        return error;
    }
    // Reached only if the check did not throw. Failing here is better than returning an error that
    // nothing raised.
    throw std::logic_error("a drive without a folder was checked");
}

void addDriveErrors(std::vector<RenderedValue>& values) {
    // One code that is a drive and one that is not: 5 is named "ZIP (ID5)", 7 only "Code 7". The
    // name also stands inside the German sentence, so it is put together from the row.
    for (const auto& row : {std::pair<LinkCode, QString>{link::kZip, "ZIP (ID5)"}, {7, "Code 7"}}) {
        const Error error = noFolderFor(row.first);
        values.push_back({"no folder for drive " + std::to_string(row.first),
                          [=] { return std::string(error.what()); },
                          [=] { return ui::errorText(error); },
                          "Für " + row.second +
                              " ist kein Laufwerksordner angegeben, daher lässt "
                              "sich nicht sagen, welche seiner Dateien fehlen."});
    }
}

// Adds the words, details and counts of a drive check. The loops go through each result and kind
// in English only; the German samples follow one by one, as a single word is enough to show that
// the translation is used.
void addDriveCheck(std::vector<RenderedValue>& values) {
    for (CheckResult result : kResults) {
        const std::string word = checkResultText(result);
        values.push_back({"result " + word, [=] { return checkResultText(result); },
                          [=] { return ui::resultWord(result); }, QString()});
        // Each result is detailed for a drive and for a code that is no drive, since the detail
        // may have to name the link.
        for (LinkCode link : {link::kZip, LinkCode{7}}) {
            const CheckedItem checked = item(ItemKind::MidiSong, link, result);
            values.push_back({"detail " + word + " on " + std::to_string(link),
                              [=] { return checkDetail(checked); },
                              [=] { return ui::resultDetail(checked); }, QString()});
        }
    }
    for (ItemKind kind : {ItemKind::Style, ItemKind::DiskLinkStyle, ItemKind::MidiSong}) {
        values.push_back({"kind " + itemKindText(kind), [=] { return itemKindText(kind); },
                          [=] { return ui::kindWord(kind); }, QString()});
    }
    const DriveCheckReport report = zipReport();
    // A copy of the report that loses its second folder, for the singular: "1 Ordner" against "2
    // Ordner". The items stay, so the counts of files must not change.
    DriveCheckReport oneFolder = report;
    oneFolder.folders.pop_back();
    values.push_back({"result in German", [] { return checkResultText(CheckResult::Missing); },
                      [] { return ui::resultWord(CheckResult::Missing); }, "fehlend"});
    values.push_back({"kind in German", [] { return itemKindText(ItemKind::MidiSong); },
                      [] { return ui::kindWord(ItemKind::MidiSong); }, "Midi-Song"});
    // Carries lookedIn folders like every sample item, but its result is NotChecked, so the detail
    // must name the drive without a folder and not those paths.
    const CheckedItem noFolder = item(ItemKind::Style, 5, CheckResult::NotChecked);
    values.push_back({"detail in German", [=] { return checkDetail(noFolder); },
                      [=] { return ui::resultDetail(noFolder); }, "kein Ordner für ZIP (ID5)"});
    values.push_back({"check summary", [=] { return checkSummary(report); },
                      [=] { return ui::checkSummaryText(report); },
                      "Styles: 3 benutzt, 2 gefunden, 1 fehlend; Disk-Link-Styles: 1 benutzt, 1 "
                      "gefunden; Midi-Songs: 1 benutzt, nicht geprüft (kein Ordner für ID3)"});
    values.push_back({"check summary, nothing used", [] { return checkSummary({}); },
                      [] { return ui::checkSummaryText({}); }, QString()});
    // Counts over the kinds of item: two styles and one Disk Link Style found make 3, and one
    // style is missing. The song is on code 3 and is not part of the ZIP drive's line.
    values.push_back({"drive, folders", [=] { return targetCountsText(report, link::kZip); },
                      [=] { return ui::driveCountsText(report, link::kZip); },
                      "ZIP (ID5): 2 Ordner, 3 gefunden, 1 fehlend"});
    values.push_back({"drive, one folder", [=] { return targetCountsText(oneFolder, link::kZip); },
                      [=] { return ui::driveCountsText(oneFolder, link::kZip); },
                      "ZIP (ID5): 1 Ordner, 3 gefunden, 1 fehlend"});
    values.push_back({"drive, no folder", [=] { return targetCountsText(report, LinkCode{3}); },
                      [=] { return ui::driveCountsText(report, LinkCode{3}); },
                      "ID3: kein Ordner"});
    // Four missing names, one more than the sentence lists: it gives the count 4, the first three
    // names and then "...".
    TargetShortfall shortfall;
    shortfall.names = {"POP1.STL", "POP2.STL", "POP3.STL", "POP4.STL"};
    values.push_back(
        {"missing files", [=] { return shortfallText(shortfall, link::kZip, RelinkFiles::Styles); },
         [=] { return ui::shortfallSentence(shortfall, link::kZip, RelinkFiles::Styles); },
         "4 Style-Dateien fehlen in den Ordnern von ZIP (ID5): POP1.STL, POP2.STL, POP3.STL, "
         "..."});
    TargetShortfall one;
    one.names = {"SONG.MID"};
    values.push_back({"one missing song", [=] { return shortfallText(one, 3, RelinkFiles::Songs); },
                      [=] { return ui::shortfallSentence(one, 3, RelinkFiles::Songs); },
                      QString()});
}

// The lambdas added here run long after this function has returned, so they capture by value. That
// also holds for the loop variable `region`: capturing a reference by value copies the object it
// refers to.
void addCompare(std::vector<RenderedValue>& values) {
    const testing::UpsFixture a;
    testing::UpsFixture b(89470);
    const UpsComparison comparison = sampleComparison(a, b);
    values.push_back({"compare summary", [=] { return compareSummary(comparison); },
                      [=] { return ui::compareSummaryText(comparison); }, QString()});
    values.push_back({"compare, the same", [] { return compareSummary({}); },
                      [] { return ui::compareSummaryText({}); }, QString()});
    for (const RegionDifference& region : comparison.regions) {
        values.push_back({"region " + regionText(region.region),
                          [=] { return regionDifferenceText(region); },
                          [=] { return ui::regionDifferenceSentence(region); }, QString()});
    }
    // Four reasons with three kinds of field give twelve rows. The skips are put together by hand,
    // so the wording is tested without needing a plan that produces each of them.
    for (const auto reason : {SkipReason::NamesDiffer, SkipReason::InternalStyle,
                              SkipReason::NoSong, SkipReason::NotWritable}) {
        for (const FieldAddress address :
             {FieldAddress{FieldId::StyleLink, 3}, FieldAddress{FieldId::MidiLink, 4},
              FieldAddress{FieldId::DiskLinkStyleLink, 2}}) {
            const TakeOverSkip skip{address, reason};
            values.push_back({"skip " + skipText(skip), [=] { return skipText(skip); },
                              [=] { return ui::skipSentence(skip); }, QString()});
        }
    }
    TakeOverRequest request;
    request.sourceName = "B.UPS";
    // Relies on sampleComparison() having changed `b` already. Moved above that call, this would
    // plan from a fixture without those differences.
    const TakeOverPlan plan = planTakeOver(a.bytes(), b.bytes(), request);
    const std::vector<FieldChange> fields = changedFields(a.bytes(), plan.patches);
    values.push_back({"take-over name", [=] { return takeOverName("B.UPS", fields); },
                      [=] { return ui::takeOverNameText("B.UPS", fields); }, QString()});
}

// A plan that doesn't fit: it needs 2000000 bytes where 20000 are free, and 30 directory entries
// where 224 - 210 = 14 are. `rootEntries` is empty for a target whose root folder has no fixed
// size, and the sentence on entries is then not wanted.
CollectPlan samplePlan(std::optional<std::size_t> rootEntries) {
    CollectPlan plan;
    plan.request.into = "/mnt/floppy";
    plan.space.freeBytes = 20000;
    plan.space.totalBytes = 1474560;
    plan.space.rootEntries = rootEntries;
    plan.space.rootEntriesTaken = 210;
    plan.bytesNeeded = 2000000;
    plan.entriesNeeded = 30;
    // Three shapes of disk: a range of memories with a range of Disk Link Styles, a single memory
    // whose one file of 1600000 bytes exceeds the 1474560 of a disk, and a single Disk Link Style
    // with no memory. Where first and last are the same, the line names it once: "C11".
    plan.disks = {PlannedDisk{"A11", "B28", "DLS 1", "DLS 40", {"A.STL", "B.STL"}, 1400000, false},
                  PlannedDisk{"C11", "C11", "", "", {"BIG.STL"}, 1600000, true},
                  PlannedDisk{"", "", "DLS 41", "DLS 41", {"D.STL"}, 700, false}};
    return plan;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += (all.empty() ? "" : "\n") + line;
    }
    return all;
}

void addCollect(std::vector<RenderedValue>& values) {
    // From nothing to about a hundred megabytes, so bytes, KB and MB all occur. The type is
    // spelled out on each because the elements of such a list must agree in type.
    for (std::uint64_t bytes : {std::uint64_t{0}, std::uint64_t{512}, std::uint64_t{4096},
                                std::uint64_t{1474560}, std::uint64_t{100000000}}) {
        values.push_back({"size " + std::to_string(bytes), [=] { return sizeText(bytes); },
                          [=] { return ui::sizeWords(bytes); }, QString()});
    }
    values.push_back({"size in bytes in German", [] { return sizeText(700); },
                      [] { return ui::sizeWords(700); }, "700 Bytes"});
    // Two kinds with eight statuses give sixteen rows. collectFile() fills in every path and
    // reason, so each status has to choose its own.
    for (ItemKind kind : {ItemKind::Style, ItemKind::MidiSong}) {
        for (CollectStatus status : kCollectStatuses) {
            const CollectFile file = collectFile(kind, status);
            values.push_back({"file " + itemKindText(kind) + " " + collectFileLine(file),
                              [=] { return collectFileLine(file); },
                              [=] { return ui::collectFileSentence(file); }, QString()});
        }
    }
    // NotForFat is not in kCollectStatuses because its line also needs to know what is wrong with
    // the name. Some faults come with the offending text, such as ":" or "CON"; the others have
    // none.
    for (const FatNameCheck& check : {FatNameCheck{FatNameFault::Character, ":"},
                                      FatNameCheck{FatNameFault::ControlCharacter, "0x1F"},
                                      FatNameCheck{FatNameFault::DeviceName, "CON"},
                                      FatNameCheck{FatNameFault::TrailingDotOrSpace, {}},
                                      FatNameCheck{FatNameFault::NotShortName, {}}}) {
        CollectFile file;
        file.name = "CON.STL";
        file.status = CollectStatus::NotForFat;
        file.fatName = check;
        file.neededBy = {"A11"};
        values.push_back({"not for FAT " + fatNameFaultText(check),
                          [=] { return collectFileLine(file); },
                          [=] { return ui::collectFileSentence(file); }, QString()});
    }
    const CollectPlan noRoot = samplePlan(std::nullopt);
    values.push_back({"space, no root folder", [=] { return joinedLines(spaceLines(noRoot)); },
                      [=] { return ui::spaceSentences(noRoot).join(QLatin1Char('\n')); },
                      QString()});
    // The sizes count 1024000 bytes as one MB, as the 1.44 MB of a disk does: 1474560 / 1024000 =
    // 1.44, 2000000 gives 1.95, and 1400000 gives 1.37. Below one KB the size stays in bytes, as
    // the 700 of disk 3.
    const CollectPlan root = samplePlan(std::size_t{224});
    values.push_back(
        {"space, a root folder", [=] { return joinedLines(spaceLines(root)); },
         [=] { return ui::spaceSentences(root).join(QLatin1Char('\n')); },
         "Die zu kopierenden Dateien brauchen 1.95 MB in /mnt/floppy, frei sind 20 KB; "
         "sein Stammordner hat 14 freie Einträge von 224, und sie brauchen 30.\n"
         "Plan von Datenträgern mit 1.44 MB, die jede Datei fassen, die die Speicher "
         "brauchen:\n"
         "  Datenträger 1: A11–B28, DLS 1–40, 2 Dateien, 1.37 MB\n"
         "  Datenträger 2: C11, 1 Datei, 1.56 MB (mehr als ein Datenträger fasst: so "
         "lässt es sich nicht von einem Datenträger spielen)\n"
         "  Datenträger 3: DLS 41, 1 Datei, 700 Bytes"});
}

// Renders each link code in its three roles, as a link, as the head of a summary and as a drive,
// then cells with and without a song, and last the summaries of whole tallies. An empty German
// text means that the row is compared in English only.
void addLinks(std::vector<RenderedValue>& values) {
    for (const auto& row : {std::pair<LinkCode, QString>{0, {}},
                            {link::kZip, {}},
                            {7, "Intern"},
                            {link::kMixed, "Intern"},
                            {link::kInternalStyle, "Intern"},
                            {link::kFloppy, {}}}) {
        const LinkCode code = row.first;
        const QString german = row.second;
        const std::string number = std::to_string(code);
        values.push_back({"link code " + number, [=] { return linkCodeText(code); },
                          [=] { return ui::linkCodeText(code); }, german});
        // The one code whose summary differs from its link text: a single link reads "Intern", but
        // at the head of a summary the same code stands for mixed links.
        values.push_back({"summary code " + number, [=] { return summaryCodeText(code); },
                          [=] { return ui::summaryCodeText(code); },
                          code == link::kMixed ? QStringLiteral("gemischte IDs") : german});
        // A code that is no link target has no drive name and falls back to its number, for
        // example "Code 7".
        values.push_back({"drive " + number, [=] { return driveText(code); },
                          [=] { return ui::driveText(code); },
                          isLinkTarget(code) ? QString() : "Code " + QString::number(code)});
    }
    for (const auto& row :
         {std::tuple<std::string, CellFacts, QString>{"a drive", {link::kZip, false}, {}},
          {"internal", {link::kInternalStyle, false}, "Intern"},
          {"no song", {3, true}, "ID3 (kein Song)"},
          {"internal, no song", {link::kInternalStyle, true}, "Intern (kein Song)"}}) {
        const auto& [name, facts, german] = row;
        // A lambda can't capture a structured binding before C++20, so the facts are copied into a
        // plain variable.
        const CellFacts cell = facts;
        values.push_back({"link cell, " + name,
                          [=] {
                              // The English side is put together here from the link text and the
                              // remark on a missing song. The byte may be dereferenced because
                              // each row above sets it; the cell without one has its own row
                              // below, and shows nothing.
                              const std::string text = linkCodeText(*cell.byte);
                              return cell.noSong ? text + " (no song)" : text;
                          },
                          [=] { return ui::linkCellText(cell); }, german});
    }
    values.push_back({"link cell without a byte", [] { return std::string(); },
                      [] { return ui::linkCellText(CellFacts{}); }, QString()});
    // A tally with its three German texts: the label, the breakdown by code and the reason why
    // styles can't be copied. Those left empty are checked in English only.
    struct Summary {
        std::string name;
        LinkTally tally;
        QString label;
        QString breakdown;
        QString reason;
    };
    // Two rows need a closer look. {255, 5, 255} counts three links under one label for mixed IDs.
    // {254, 7, 0} holds two codes that both read "Intern", so the breakdown must merge them into
    // "Intern: 2" and not list the same word twice.
    for (const Summary& s : std::vector<Summary>{
             {"nothing counted",
              LinkTally{},
              "Keine",
              {},
              "Styles kopieren geht nur, wenn "
              "jeder externe Style auf Floppy (FDD) liegt; jetzt: Keine"},
             {"one on ID3", tallyOf({3}), "1 Link auf ID3", "ID3: 1", {}},
             {"twelve on the ZIP drive", tallyOf({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), {}, {}, {}},
             {"mixed, two drives", tallyOf({255, 5, 255}), "3 Links auf gemischte IDs", {}, {}},
             {"two codes of one text merged", tallyOf({254, 7, 0}), {}, "ID0: 1\nIntern: 2", {}},
             {"all on the floppy", tallyOf({255, 255}), {}, {}, {}}}) {
        // The second tally, the midis, stays empty: whether styles can be copied is asked of the
        // styles.
        const LinkStatistics statistics{s.tally, {}};
        values.push_back({"summary, " + s.name, [=] { return linkSummaryText(s.tally); },
                          [=] { return ui::summaryLabelText(s.tally); }, s.label});
        values.push_back({"breakdown, " + s.name, [=] { return linkBreakdownText(s.tally); },
                          [=] { return ui::summaryBreakdownText(s.tally); }, s.breakdown});
        values.push_back({"style copying, " + s.name,
                          [=] { return styleCopyingUnavailableReason(statistics); },
                          [=] { return ui::styleCopyingReason(statistics); }, s.reason});
    }
    // The reason ends with the summary of the styles, so that summary must be translated inside
    // the sentence too: "1 Link auf ZIP (ID5)".
    values.push_back({"style copying, one on the ZIP drive",
                      [] {
                          return styleCopyingUnavailableReason({tallyOf({5}), {}});
                      },
                      [] {
                          return ui::styleCopyingReason({tallyOf({5}), {}});
                      },
                      "Styles kopieren geht nur, wenn jeder externe Style auf Floppy (FDD) "
                      "liegt; jetzt: 1 Link auf ZIP (ID5)"});
}

/// `texts` joined by '|'.
std::string joinedTexts(const std::vector<std::string>& texts) {
    std::string all;
    // The separator goes by position and not by whether `all` is still empty. An empty first text
    // would otherwise lose its '|', and the result would no longer match QStringList::join on the
    // window's side.
    for (std::size_t at = 0; at < texts.size(); ++at) {
        all += (at == 0 ? "" : "|") + texts[at];
    }
    return all;
}

// A template because the column tables differ in type. The core's titles are gathered one by one
// and the window's come as a list; joined the same way, they are compared in number and order as
// well as in wording.
template <typename Columns>
void addColumnTitles(std::vector<RenderedValue>& values, const std::string& name,
                     const Columns& columns, QString german) {
    values.push_back({"column titles, " + name,
                      [=] {
                          std::vector<std::string> titles;
                          for (const FieldColumn& column : columns) {
                              titles.emplace_back(column.title());
                          }
                          return joinedTexts(titles);
                      },
                      [=] { return ui::columnTitles(columns).join(QLatin1Char('|')); }, german});
}

// Goes through kFields, so a field added to that table is covered without a change here. Only the
// style link has a German title to check; the German of the others shows in the column titles and
// change lines below.
void addFields(std::vector<RenderedValue>& values) {
    for (const FieldRow& row : kFields) {
        const FieldId id = row.id;
        const std::string title(row.title);
        values.push_back({"title " + title, [=] { return title; },
                          [=] { return ui::fieldTitle(id); },
                          id == FieldId::StyleLink ? QStringLiteral("Style-Link") : QString()});
        values.push_back({"phrase of " + title, [=] { return std::string(row.phrase); },
                          [=] { return ui::fieldPhrase(id); }, QString()});
        // Indexes count from 0 and the texts from 1, as index 11 reading "Disk-Link-Style 12" in
        // the change lines shows. The same index is a memory for some fields and a Disk Link Style
        // for others.
        for (std::size_t index : {std::size_t{0}, std::size_t{110}}) {
            values.push_back({"holder of " + title + " " + std::to_string(index),
                              [=] {
                                  return holderText({id, index});
                              },
                              [=] {
                                  return ui::holderText({id, index});
                              },
                              QString()});
        }
    }
    addColumnTitles(values, "memories", kMemoryColumns, {});
    addColumnTitles(values, "Disk Link Styles", kDiskLinkStyleColumns, {});
    addColumnTitles(values, "export", kExportColumns,
                    "Gruppe|Performance|Style|Tempo|Style-Link|Song|Midi-Link");
    for (EqBand band : kEqBands) {
        // Called with the core's renderer and with the window's, which return different string
        // types, so decltype picks the element type from the call. `band` is captured by value
        // because the result is used after the loop has moved on.
        const auto every = [band](auto text) {
            std::vector<decltype(text(band, 0))> texts;
            // An int, because a std::uint8_t wraps from 255 to 0 and the loop would never end.
            // Going through all 256 values includes those that stand for no entry.
            for (int byte = 0; byte < 256; ++byte) {
                texts.push_back(text(band, static_cast<std::uint8_t>(byte)));
            }
            return texts;
        };
        values.push_back({"every byte of " + equalizerBandCaption(band),
                          [=] { return joinedTexts(every(equalizerByteText)); },
                          [=] {
                              const std::vector<QString> texts = every(ui::equalizerValueText);
                              return QStringList(texts.begin(), texts.end()).join(QLatin1Char('|'));
                          },
                          QString()});
    }
    values.push_back({"equalizer byte without entry",
                      [] { return equalizerByteText(kEqBands[0], 200); },
                      [] { return ui::equalizerValueText(kEqBands[0], 200); }, "?(Byte 200)"});
    // Six changes make five lines, since the two bands of record 20 share the one for A35. Code 7
    // keeps its number, while the internal style link reads "Intern".
    values.push_back(
        {"change lines", [] { return joinedTexts(changeListing(someChanges())); },
         [] { return ui::changeLines(someChanges()).join(QLatin1Char('|')); },
         "A31 Style-Link ZIP (ID5) -> Floppy (FDD)|A35 L-Freq 200Hz -> 400Hz, H-Freq 6kHz "
         "-> 3kHz|Disk-Link-Style 12 Link ZIP (ID5) -> ID3|A47 Midi-Link Code 7 -> "
         "ID3|A48 Style-Link Intern -> ID3"});
}

/// "Styles relink of 12 memories" and the like, short, for a row's name.
std::string editRowName(const GlobalEdit& edit, const EditReport& report) {
    return edit.name() + " " + std::to_string(report.recordsChanged);
}

// Adds the texts around an edit in the order a user meets them: its name and outcome, the
// previews, the buttons and captions for a selection, and the question asked before it. German
// samples of most of them close the function.
void addEdits(std::vector<RenderedValue>& values) {
    values.push_back({"restore name", [] { return std::string(kRestoreChangeName); },
                      [] { return ui::restoreName(); }, "Aus Sicherung wiederherstellen"});
    values.push_back({"file created", [] { return std::string(kExportDoneMessage); },
                      [] { return ui::fileCreatedText(); }, QString()});
    values.push_back({"nothing needed", [] { return std::string(GlobalEdit::kNothingNeeded); },
                      [] { return ui::nothingNeededText(); }, QString()});
    for (const GlobalEdit& edit : everyEdit()) {
        values.push_back({"name " + edit.name(), [=] { return edit.name(); },
                          [=] { return ui::editName(edit); }, QString()});
        values.push_back({"done " + edit.name(), [=] { return std::string(edit.doneMessage()); },
                          [=] { return ui::editDoneText(edit); }, QString()});
        // Nothing changed, one of each and many, so that a sentence has to cope with zero,
        // singular and plural. Each report is tried on every edit, also where the edit could not
        // give such counts, as only the wording is tested.
        for (const EditReport& report :
             {EditReport{}, EditReport{1, 1, 1, 1}, EditReport{300, 250, 12, 111}}) {
            values.push_back({"preview " + editRowName(edit, report),
                              [=] { return previewSentence(edit, report); },
                              [=] { return ui::previewSentenceText(edit, report); }, QString()});
            values.push_back({"selection preview " + editRowName(edit, report),
                              [=] { return selectionPreviewSentence(edit, report); },
                              [=] { return ui::selectionPreviewSentenceText(edit, report); },
                              QString()});
        }
    }
    // Once with no equalizer setting chosen and once with all four, as the captions may depend on
    // whether the settings are complete. With three kinds and the counts 0, 1 and 12 that makes
    // eighteen pairs of texts.
    for (const EqualizerPositions& equalizer :
         {EqualizerPositions{}, EqualizerPositions{0, 1, 1, 0}}) {
        const EditChoices choices{link::kZip, equalizer};
        for (const auto& kinds : {std::pair{GlobalEdit::Kind::StyleRelink, "styles"},
                                  std::pair{GlobalEdit::Kind::MidiRelink, "midis"},
                                  std::pair{GlobalEdit::Kind::Equalizer, "equalizer"}}) {
            const GlobalEdit::Kind kind = kinds.first;
            for (std::size_t count : {0, 1, 12}) {
                const std::string name = std::string(kinds.second) + " of " +
                                         std::to_string(count) +
                                         (equalizer.complete() ? ", settings chosen" : "");
                values.push_back({"selection button " + name,
                                  [=] { return selectionActionCaption(kind, choices, count); },
                                  [=] { return ui::selectionActionText(kind, choices, count); },
                                  QString()});
                values.push_back({"selection caption " + name,
                                  [=] { return selectionPreviewCaption(kind, choices, count); },
                                  [=] { return ui::selectionPreviewText(kind, choices, count); },
                                  QString()});
            }
        }
    }
    // Selected and changed memories. The pairs take in a selection where nothing changes, a single
    // change, exactly kQuestionLines changes, and a larger case of 25 among 40.
    for (const auto& counts : {std::pair<std::size_t, std::size_t>{1, 0},
                               {12, 0},
                               {1, 1},
                               {12, kQuestionLines},
                               {40, 25}}) {
        const std::size_t selected = counts.first;
        const std::size_t changed = counts.second;
        const EditChoices choices{3, {}};
        const GlobalEdit edit = GlobalEdit::styleRelink(3, EditScope::of(firstMemories(selected)));
        // The preview is filled in by hand instead of being worked out from a file, so the list of
        // changes and the count in its report must be given the same number, or the question would
        // contradict its details.
        EditPreview preview{GlobalEdit::Kind::StyleRelink, styleChanges(changed), {}, {}};
        preview.report.recordsChanged = changed;
        const std::string name =
            "question, " + std::to_string(selected) + " selected, " + std::to_string(changed);
        values.push_back({name, [=] { return selectionQuestion(edit, choices, preview).text; },
                          [=] { return ui::selectionQuestionText(edit, choices, preview).text; },
                          QString()});
        values.push_back(
            {name + ", details", [=] { return selectionQuestion(edit, choices, preview).details; },
             [=] { return ui::selectionQuestionText(edit, choices, preview).details; }, QString()});
    }
    const EditScope twelve = EditScope::of(firstMemories(12));
    // `values` is captured by reference because the helper appends to the caller's list. The
    // lambdas it adds copy the edit, which is only a parameter here.
    const auto german = [&values](std::string name, GlobalEdit edit, QString text) {
        values.push_back({"name in German, " + name, [=] { return edit.name(); },
                          [=] { return ui::editName(edit); }, text});
    };
    german("all", GlobalEdit::styleRelink(3), "Styles umstellen");
    german("some", GlobalEdit::midiRelink(3, twelve), "Midis umstellen für 12 Speicher");
    const GlobalEdit styles = GlobalEdit::styleRelink(3);
    values.push_back({"done in German", [=] { return std::string(styles.doneMessage()); },
                      [=] { return ui::editDoneText(styles); },
                      "Style-IDs in der UPS-Datei geändert!"});
    values.push_back({"preview sentence in German",
                      [=] {
                          // The third number counts the memories changed and the fourth the Disk
                          // Link Styles: {0, 0, 1, 111} reads "1 Speicher und 111
                          // Disk-Link-Styles".
                          return previewSentence(styles, EditReport{0, 0, 1, 111});
                      },
                      [=] {
                          return ui::previewSentenceText(styles, EditReport{0, 0, 1, 111});
                      },
                      "Styles auf ID3 würde 1 Speicher und 111 Disk-Link-Styles ändern"});
    const EditChoices onId3{3, {}};
    values.push_back(
        {"selection button in German",
         [=] { return selectionActionCaption(GlobalEdit::Kind::StyleRelink, onId3, 12); },
         [=] { return ui::selectionActionText(GlobalEdit::Kind::StyleRelink, onId3, 12); },
         "Styles für 12 gewählte Speicher auf ID3 umstellen"});
    // One memory needs its own German form: "1 gewählten Speicher" against "12 gewählte Speicher"
    // in the row above. A single sentence with the number put in would get one of them wrong.
    values.push_back(
        {"selection button, one, in German",
         [=] { return selectionActionCaption(GlobalEdit::Kind::MidiRelink, onId3, 1); },
         [=] { return ui::selectionActionText(GlobalEdit::Kind::MidiRelink, onId3, 1); },
         "Midis für 1 gewählten Speicher auf ID3 umstellen"});
    const GlobalEdit someStyles = GlobalEdit::styleRelink(3, twelve);
    values.push_back(
        {"selection preview in German",
         [=] {
             // 12 comes from the scope of the edit and 9 from the report, so the sentence must
             // tell the selected memories from those that would change.
             return selectionPreviewSentence(someStyles, EditReport{0, 0, 9, 0});
         },
         [=] {
             return ui::selectionPreviewSentenceText(someStyles, EditReport{0, 0, 9, 0});
         },
         "Styles für die 12 gewählten Speicher auf ID3 würde 9 davon ändern"});
}

/// Every row of renderedValuesReadInEnglishAndGerman.
const std::vector<RenderedValue>& renderedValues() {
    // Built on the first call and then kept, so the index that the data function gives to a row
    // still finds the same value when the test runs. The order of the calls below is the order of
    // the rows.
    static const std::vector<RenderedValue> values = [] {
        std::vector<RenderedValue> all;
        addErrors(all);
        addDriveCheck(all);
        addDriveErrors(all);
        addCompare(all);
        addCollect(all);
        addLinks(all);
        addFields(all);
        addEdits(all);
        return all;
    }();
    return values;
}

} // namespace

// Compares the window's renderers with the core's. With no translation installed the texts must
// equal the core's English word for word; a German object installs the translation for as long as
// it lives, so the tests create it only after their English comparison, or in a scope of its own.
class CoreTextsTest : public QObject {
    Q_OBJECT
private slots:
    // The four endings a failure can have. The copy is only named when part of the file was
    // written, so it is varied only there.
    void everyFailureReadsInEnglishAsTheCoreWritesIt_data() {
        QTest::addColumn<Written>("written");
        QTest::addColumn<QString>("copy");
        QTest::newRow("nothing said") << Written::NotSaid << QString();
        QTest::newRow("nothing written") << Written::Nothing << QString();
        QTest::newRow("part written, no copy") << Written::Part << QString();
        QTest::newRow("part written, a copy") << Written::Part << "/home/anna/.local/copy.ups";
    }

    void everyFailureReadsInEnglishAsTheCoreWritesIt() {
        QFETCH(Written, written);
        QFETCH(QString, copy);
        // Walks the ids by number, which needs them to run from 0 to kLastErrorId without gaps. A
        // new id placed after the last one is only tested once kLastErrorId is moved to it.
        for (int at = 0; at <= static_cast<int>(kLastErrorId); ++at) {
            const auto id = static_cast<ErrorId>(at);
            const Error error(id, everyArgument(copy.toStdString()), written);
            QCOMPARE(ui::errorText(error), english(error));
        }
    }

    // Guards against filling in the arguments one after the other: QString::arg would then take
    // the "%1" inside the file's own name for a placeholder and put the next value there.
    void aFileNameWithPercentSignsStaysAsItIs() {
        const Error error(ErrorId::CannotSaveBackup,
                          {"/music/100%1 %2.ups", "", "Disk full", {"/backups/%3"}});
        QCOMPARE(ui::errorText(error), english(error));
        QCOMPARE(ui::errorText(error),
                 QStringLiteral("Cannot save a backup of /music/100%1 %2.ups in /backups/%3: "
                                "Disk full."));
    }

    void aFieldNamedByItsOffsetReadsAsTheCoreWritesIt_data() {
        QTest::addColumn<ErrorId>("id");
        QTest::addColumn<qulonglong>("offset");
        QTest::addColumn<QString>("german");
        // The style link of A14 (record 3), and a byte that is no field.
        QTest::newRow("undo, a field")
            << ErrorId::CannotUndo << qulonglong(fieldOffset(FieldId::StyleLink, 3))
            << "/home/anna/GIG.UPS wurde von einem anderen Programm geändert: das Feld "
               "Style-Link von A14 enthält nicht mehr, was dieses Programm dort geschrieben "
               "hat, daher kann "
               "die Änderung nicht rückgängig gemacht werden. Es wurde nichts geschrieben.";
        QTest::newRow("redo, a byte")
            << ErrorId::CannotRedo << qulonglong(5)
            << "/home/anna/GIG.UPS wurde von einem anderen Programm geändert: Byte 5 enthält "
               "nicht mehr, was dieses Programm dort hinterlassen hat, daher kann die Änderung "
               "nicht wiederholt werden. Es wurde nichts geschrieben.";
    }

    void aFieldNamedByItsOffsetReadsAsTheCoreWritesIt() {
        QFETCH(ErrorId, id);
        QFETCH(qulonglong, offset);
        QFETCH(QString, german);
        // The error carries the field twice: as the core's English phrase and as the offset in its
        // values. Only the offset lets the window name the field in its own language, or speak of
        // "Byte 5" where there is no field.
        const Error error(
            id, {"/home/anna/GIG.UPS", editedFieldName(offset), {}, {std::to_string(offset)}},
            Written::Nothing);
        QCOMPARE(ui::errorText(error), english(error));
        German translation;
        QVERIFY(translation.loaded());
        QCOMPARE(ui::errorText(error), german);
    }

    // An exception that is not one of the core's errors has no id to look up, so its own text is
    // shown as it is.
    void anotherFailureShowsItsOwnSentence() {
        const std::runtime_error error("The disk is full.");
        QCOMPARE(ui::errorText(error), QStringLiteral("The disk is full."));
    }

    void failuresReadInGerman_data() {
        QTest::addColumn<ErrorId>("id");
        QTest::addColumn<Written>("written");
        QTest::addColumn<QString>("german");
        QTest::newRow("not a UPS file")
            << ErrorId::NotUpsFile << Written::NotSaid << "Dies ist keine Zarnu-UPS-Datei!";
        QTest::newRow("cannot open, reason kept")
            << ErrorId::CannotOpenForReading << Written::NotSaid
            << "/home/anna/GIG.UPS kann nicht zum Lesen geöffnet werden: No such file or "
               "directory.";
        QTest::newRow("values in their places")
            << ErrorId::Incomplete << Written::NotSaid
            << "/home/anna/GIG.UPS ist eine unvollständige UPS-Datei: Sie enthält first value "
               "Bytes, eine vollständige mindestens second value.";
        // Here the value is "first value" and no offset, so the field can't be worked out and the
        // English phrase is kept inside the German sentence. With a real offset it is translated,
        // as aFieldNamedByItsOffsetReadsAsTheCoreWritesIt shows.
        QTest::newRow("field named")
            << ErrorId::CannotUndo << Written::NotSaid
            << "/home/anna/GIG.UPS wurde von einem anderen Programm geändert: the style link of "
               "A14 enthält nicht mehr, was dieses Programm dort geschrieben hat, daher kann die "
               "Änderung nicht rückgängig gemacht werden.";
        QTest::newRow("nothing written after it")
            << ErrorId::Busy << Written::Nothing
            << "/home/anna/GIG.UPS wird gerade von einem anderen Programm geändert. Es wurde "
               "nichts geschrieben.";
        // Part written but with no copy to point to, so the ending asks the user to compare with a
        // copy of their own.
        QTest::newRow("part written after it")
            << ErrorId::Replaced << Written::Part
            << "/home/anna/GIG.UPS wurde während der Änderung ersetzt: Die Änderungen gingen in "
               "die alte Datei. Die Datei ist vielleicht zum Teil geändert; bitte mit Ihrer "
               "Kopie vergleichen.";
        QTest::newRow("drive folders")
            << ErrorId::DriveFoldersEmpty << Written::NotSaid
            << "Die Ordner von first value enthalten gar keine Datei: Ist der Datenträger "
               "eingelegt? Es lässt sich nicht sagen, welche ihrer Dateien fehlen.";
    }

    void failuresReadInGerman() {
        QFETCH(ErrorId, id);
        QFETCH(Written, written);
        QFETCH(QString, german);
        German translation;
        QVERIFY(translation.loaded());
        QCOMPARE(ui::errorText(Error(id, everyArgument(), written)), german);
    }

    // Fills one cell for each memory column, in the order of the columns, and looks at which of
    // them change in German. What decides is the column and the cell's facts, not the text:
    // "Internal" is translated as a link and kept as a name.
    void onlyTheLinkColumnsOfATableAreTranslated() {
        German translation;
        QVERIFY(translation.loaded());
        FieldTableRow row;
        for (const FieldColumn& column : kMemoryColumns) {
            switch (column.field) {
            case FieldId::MidiLink:
                row.cells.push_back({"ID3 (no song)", {}, {}, false, CellFacts{3, true}});
                break;
            case FieldId::StyleLink:
                row.cells.push_back(
                    {"Internal", {}, {}, false, CellFacts{link::kInternalStyle, false}});
                break;
            case FieldId::LowFreq:
                // Byte 9 has no entry in the equalizer's table. Its placeholder text is made of
                // words, so it is translated like a link: "?(Byte 9)".
                row.cells.push_back({"?(byte 9)", {}, {}, false, CellFacts{9, false}});
                break;
            case FieldId::Tempo:
                // Has a number but no facts, so nothing in it is there to be translated.
                row.cells.push_back({"120 bps", 120, {}, false});
                break;
            default:
                // A name may read "Internal" as well: it stays as the file has it.
                row.cells.push_back({"Internal", {}, {}, false});
                break;
            }
        }
        // A pending change on the style link. The cell then shows the old and the new value,
        // "Intern → ID3", and both must be worded from their codes and not from the English texts
        // beside them.
        row.cells[*FieldColumns(kMemoryColumns).columnOf(FieldId::StyleLink)].change =
            ValueChange{"Internal", "ID3", link::kInternalStyle, 3};
        const std::vector<ui::ShownRow> shown = ui::shownRows({row}, kMemoryColumns);
        const auto cellOf = [&](FieldId field) {
            return shown.front().cells[*FieldColumns(kMemoryColumns).columnOf(field)].shown();
        };
        QCOMPARE(cellOf(FieldId::Style), QStringLiteral("Internal"));
        QCOMPARE(cellOf(FieldId::Performance), QStringLiteral("Internal"));
        QCOMPARE(cellOf(FieldId::StyleLink), QStringLiteral("Intern \u2192 ID3"));
        QCOMPARE(cellOf(FieldId::MidiLink), QStringLiteral("ID3 (kein Song)"));
        QCOMPARE(cellOf(FieldId::Tempo), QStringLiteral("120 bps"));
        QCOMPARE(cellOf(FieldId::LowFreq), QStringLiteral("?(Byte 9)"));
    }

    /// One value the core hands out, rendered by the core in English and by
    /// the window in English and in German.
    void renderedValuesReadInEnglishAndGerman_data() {
        // Only the index travels through the test table, since RenderedValue holds functions and
        // is no type QTest knows. The test looks the value up again by that index.
        QTest::addColumn<int>("at");
        for (std::size_t at = 0; at < renderedValues().size(); ++at) {
            QTest::newRow(renderedValues()[at].name.c_str()) << static_cast<int>(at);
        }
    }

    void renderedValuesReadInEnglishAndGerman() {
        QFETCH(int, at);
        const RenderedValue& value = renderedValues().at(static_cast<std::size_t>(at));
        // Must come before the German object exists, which would change what `shown` returns.
        QCOMPARE(value.shown(), fromStd(value.english()));
        if (value.german.isEmpty()) {
            return;
        }
        German translation;
        QVERIFY(translation.loaded());
        QCOMPARE(value.shown(), value.german);
    }

    // A change's name is stored as the core's English text, so the window has to recognise it and
    // word it anew. Each name the core can give these edits must come back as the name the window
    // gives the edit itself, in both languages.
    void storedChangeNamesReadAsTheWindowNamesTheChange() {
        for (const bool inGerman : {false, true}) {
            // Lives for one pass of the loop, so the first pass runs with no translation and the
            // second in German.
            std::optional<German> translation;
            if (inGerman) {
                translation.emplace();
            }
            for (const GlobalEdit& edit : everyEdit()) {
                QCOMPARE(ui::storedChangeName(edit.name()), ui::editName(edit));
            }
            QCOMPARE(ui::storedChangeName(kRestoreChangeName), ui::restoreName());
            // Names that only resemble the core's: another kind of change, a count that is no
            // number, a plural with 1, words after the end, and nothing at all. They must stay as
            // stored, also in German, and not be half translated.
            for (const char* other :
                 {"Take over from B.UPS, 2 memories", "Styles relink of x memories",
                  "Styles relink of 1 memories", "Equalizer of 3 memories later", ""}) {
                QCOMPARE(ui::storedChangeName(other), QString::fromUtf8(other));
            }
        }
        German translation;
        QCOMPARE(ui::storedChangeName("Midi's relink of 12 memories"),
                 QStringLiteral("Midis umstellen für 12 Speicher"));
    }

    void missingFilesReadInEnglishAsTheCoreWritesThem() {
        // One name, as many as the sentence lists, and more than it lists, which adds the "...".
        for (std::size_t count : {1, 3, 5}) {
            TargetShortfall shortfall;
            for (std::size_t at = 0; at < count; ++at) {
                shortfall.names.push_back("POP" + std::to_string(at) + ".STL");
            }
            for (RelinkFiles files : {RelinkFiles::Styles, RelinkFiles::Songs}) {
                QCOMPARE(ui::shortfallSentence(shortfall, link::kFloppy, files),
                         fromStd(shortfallText(shortfall, link::kFloppy, files)));
            }
        }
    }

    // The scope goes in as an int and is cast back in the test, so the enum needs no registering
    // with Qt. `records` is how many memories the choice holds, counted from the first.
    void theSetListReadsInEnglishAsTheCoreWritesIt_data() {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("onlyMixed");
        QTest::addColumn<int>("records");
        using Scope = SetListChoice::Scope;
        QTest::newRow("all") << int(Scope::All) << QString() << false << 0;
        QTest::newRow("filtered by a text") << int(Scope::Filtered) << "ballad" << false << 14;
        QTest::newRow("filtered, mixed only") << int(Scope::Filtered) << QString() << true << 3;
        QTest::newRow("filtered, both") << int(Scope::Filtered) << "pop" << true << 2;
        QTest::newRow("one selected") << int(Scope::Selected) << QString() << false << 1;
        QTest::newRow("some selected") << int(Scope::Selected) << QString() << false << 70;
    }

    void theSetListReadsInEnglishAsTheCoreWritesIt() {
        QFETCH(int, scope);
        QFETCH(QString, filter);
        QFETCH(bool, onlyMixed);
        QFETCH(int, records);
        testing::UpsFixture file;
        // Gives the list a style on a drive, a song and a style on a code that is no drive, so its
        // cells have different kinds of link to show. The 70 selected memories of the last row are
        // records 0 to 69 and stop just before the third.
        file.externalStyle(0, "POP1", link::kZip).song(1, "SONG", 3).externalStyle(70, "BAL", 7);
        const UpsData data = parseUpsData(file.bytes().data(), file.bytes().size(), "GIG.UPS");
        SetListChoice choice;
        choice.scope = static_cast<SetListChoice::Scope>(scope);
        choice.filterText = filter.toStdString();
        choice.onlyMakesMixed = onlyMixed;
        for (int r = 0; r < records; ++r) {
            choice.records.push_back(static_cast<std::size_t>(r));
        }
        const SetList core = buildSetList(data, "GIG.UPS", "2026-12-31", choice);
        const SetList shown = ui::translatedSetList(core, QStringLiteral("GIG.UPS"),
                                                    QStringLiteral("2026-12-31"), choice);
        QCOMPARE(fromStd(shown.title), fromStd(core.title));
        // A failed comparison returns from the test, so the loop below never indexes past the
        // sections of `shown`.
        QCOMPARE(shown.sections.size(), core.sections.size());
        for (std::size_t s = 0; s < core.sections.size(); ++s) {
            QCOMPARE(fromStd(shown.sections[s].heading), fromStd(core.sections[s].heading));
            for (std::size_t r = 0; r < core.sections[s].rows.size(); ++r) {
                QVERIFY(shown.sections[s].rows[r].cells == core.sections[s].rows[r].cells);
            }
        }
        for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
            const auto column = static_cast<SetListColumn>(c);
            QCOMPARE(ui::setListColumnText(column), fromStd(setListColumnTitle(column)));
        }
    }

    // Finds sentences left untranslated: without a German text the window falls back to English,
    // and the two would be equal. NotUpsFile is let through here; its German sentence is compared
    // in failuresReadInGerman.
    void everyFailureHasItsGermanSentence() {
        German translation;
        QVERIFY(translation.loaded());
        for (int at = 0; at <= static_cast<int>(kLastErrorId); ++at) {
            const Error error(static_cast<ErrorId>(at), everyArgument());
            const bool fixedName = error.id() == ErrorId::NotUpsFile;
            QVERIFY2(fixedName || ui::errorText(error) != english(error), error.what());
        }
    }
};

// The renderers only make texts, so the test runs with a QCoreApplication and needs no display,
// unlike the tests that open windows.
QTEST_GUILESS_MAIN(CoreTextsTest)
#include "CoreTextsTest.moc"
