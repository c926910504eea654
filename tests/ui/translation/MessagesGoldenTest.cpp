// Every message the core hands out, with sample values: each failure (with
// nothing said, nothing written and part written), link summaries, field
// words and change lines, edit names and sentences, the drive check, the
// copy of what a drive lacks, a compare and the set list. Each is kept as
// the core writes it (the command line's English) and as a window shows it
// in English and in German, line for line in tests/ui/translation/golden/.
// Regenerate them with RELINKOR_UPDATE_GOLDEN=1 after a deliberate change.

#include "core/compare/UpsCompare.h"
#include "core/drives/Collect.h"
#include "core/drives/MissingOnTarget.h"
#include "core/edit/ChangeListing.h"
#include "core/edit/EditPreview.h"
#include "core/edit/SelectionEdit.h"
#include "core/edit/TakeOver.h"
#include "core/format/Equalizer.h"
#include "core/format/UpsParser.h"
#include "core/history/Restore.h"
#include "core/setlist/SetList.h"
#include "core/view/FieldText.h"
#include "core/view/LinkSummary.h"
#include "core/view/MemoryColumns.h"
#include "core/words/CollectText.h"
#include "core/words/CompareText.h"
#include "core/words/DriveCheckText.h"
#include "core/words/SetListText.h"
#include "core/words/SpaceText.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/translation/CoreSamples.h"
#include "tests/ui/translation/German.h"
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
#include <optional>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

/// One message with its values: as the core writes it and as a window
/// shows it.
struct Sample {
    // Goes in front of the text on the sample's line in the golden file, so a changed name shows
    // up as a difference in all three files.
    std::string name;
    // Both texts are functions that run later, in rendered(), which calls one of the two for each
    // sample. By then the loops that made the samples are over, so whatever a function needs must
    // be captured by value. A reference to a loop variable would dangle.
    std::function<std::string()> core;
    // Reads the translator installed at the moment of the call, so this one function gives the
    // English or the German text.
    std::function<QString()> window;
};

// Puts the newline before each further line instead of after each one, so the result has no
// trailing newline: "a" and "b" give "a\nb". An empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += (all.empty() ? "" : "\n") + line;
    }
    return all;
}

// The same joining for the windows' lists, so that a sample can lay out its core lines and its
// window lines alike.
QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// Makes three samples for each error id, one for each value of Written, named like "failure 0 not
// said", "failure 0 nothing" and "failure 0 part".
void addFailures(std::vector<Sample>& samples) {
    // The ids are walked as numbers from 0 up to and including kLastErrorId. An id added behind
    // that constant stays without a sample until the constant moves with it.
    for (int at = 0; at <= static_cast<int>(kLastErrorId); ++at) {
        for (const auto& [written, said] :
             {std::pair{Written::NotSaid, "not said"}, std::pair{Written::Nothing, "nothing"},
              std::pair{Written::Part, "part"}}) {
            // Each id gets the same set of arguments, whichever of them its text uses, so the loop
            // needs no table of values per error.
            const Error error(static_cast<ErrorId>(at), everyArgument("/home/anna/copy.ups"),
                              written);
            samples.push_back({"failure " + std::to_string(at) + " " + said,
                               [error] { return std::string(error.what()); },
                               [error] { return ui::errorText(error); }});
        }
    }
}

// Covers single link codes first and then whole tallies of links. The single codes run through all
// 256 values of a byte, so codes without a drive name of their own are pinned down as well.
void addLinks(std::vector<Sample>& samples) {
    for (int code = 0; code < 256; ++code) {
        const auto link = static_cast<LinkCode>(code);
        // The number in the name comes from the int counter, not from the LinkCode, so it prints
        // as digits whatever type LinkCode is.
        samples.push_back({"link " + std::to_string(code),
                           [link] {
                               // Three texts for the same code share one golden line, parted by "
                               // | ". The window function has to list its three in the same order,
                               // or the golden files no longer match up part for part.
                               return linkCodeText(link) + " | " + summaryCodeText(link) + " | " +
                                      driveText(link);
                           },
                           [link] {
                               return ui::linkCodeText(link) + " | " + ui::summaryCodeText(link) +
                                      " | " + ui::driveText(link);
                           }});
    }
    // Each number in tallyOf is the link code of one style, so "mixed" is two styles with code 255
    // and one with code 5. The first entry is an empty tally, for the wording when there is
    // nothing to count.
    const std::vector<std::pair<const char*, LinkTally>> tallies{
        {"nothing", {}},
        {"one on ID3", tallyOf({3})},
        {"twelve on ZIP", tallyOf({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5})},
        {"mixed", tallyOf({255, 5, 255})},
        {"merged codes", tallyOf({254, 7, 0})}};
    for (const auto& [name, tally] : tallies) {
        // Just the styles are filled in. The rest of the statistics keeps its defaults, so the
        // reason about copying styles is drawn from this tally alone.
        LinkStatistics statistics;
        statistics.styles = tally;
        // The capture "tally = tally" makes a real variable out of the structured binding, which a
        // lambda cannot capture by its plain name in C++17.
        samples.push_back({std::string("summary ") + name,
                           [tally = tally, statistics] {
                               return linkSummaryText(tally) + " | " + linkBreakdownText(tally) +
                                      " | " + styleCopyingUnavailableReason(statistics);
                           },
                           [tally = tally, statistics] {
                               return ui::summaryLabelText(tally) + " | " +
                                      ui::summaryBreakdownText(tally) + " | " +
                                      ui::styleCopyingReason(statistics);
                           }});
    }
}

// Takes the titles and phrases from the kFields table, so a field added there gets its sample
// without a change here. The equalizer values and the change lines follow.
void addFields(std::vector<Sample>& samples) {
    for (const FieldRow& row : kFields) {
        const FieldId id = row.id;
        // The name uses the core's own title. Rewording a title in kFields therefore changes the
        // window golden files too, even where the window's text stays the same.
        samples.push_back({"field " + std::string(row.title),
                           [row] {
                               // The holder is asked for twice, for index 0 and for index 110, so
                               // that two different positions of the same field appear in the
                               // line.
                               return std::string(row.title) + " | " + std::string(row.phrase) +
                                      " | " + holderText({row.id, 0}) + " | " +
                                      holderText({row.id, 110});
                           },
                           [id] {
                               return ui::fieldTitle(id) + " | " + ui::fieldPhrase(id) + " | " +
                                      ui::holderText({id, 0}) + " | " + ui::holderText({id, 110});
                           }});
    }
    for (EqBand band : kEqBands) {
        // Both ends of a byte, 0 and 255, and four values between them are tried for each band.
        // They are kept as int so that the name prints a number, and narrowed to a byte for the
        // calls.
        for (int byte : {0, 1, 61, 70, 200, 255}) {
            const auto value = static_cast<std::uint8_t>(byte);
            samples.push_back(
                {"equalizer " + equalizerBandCaption(band) + " " + std::to_string(byte),
                 [band, value] { return equalizerByteText(band, value); },
                 [band, value] { return ui::equalizerValueText(band, value); }});
        }
    }
    samples.push_back({"change lines", [] { return joined(changeListing(someChanges())); },
                       [] { return joined(ui::changeLines(someChanges())); }});
}

// Adds the restore name, then each edit with its name, its done message and its previews, then the
// captions for a selection, and last the question asked before a selection is changed.
void addEdits(std::vector<Sample>& samples) {
    samples.push_back({"restore name", [] { return std::string(kRestoreChangeName); },
                       [] { return ui::restoreName(); }});
    // Numbers the edits in the order everyEdit() returns them. An edit put in the middle of that
    // list renumbers all later ones in the golden files, while one added at the end just adds
    // lines.
    int at = 0;
    for (const GlobalEdit& edit : everyEdit()) {
        const std::string name = "edit " + std::to_string(at++);
        samples.push_back({name + " name", [edit] { return edit.name(); },
                           [edit] { return ui::editName(edit); }});
        samples.push_back({name + " done", [edit] { return edit.doneMessage(); },
                           [edit] { return ui::editDoneText(edit); }});
        // An empty report, one with 1 in each count and one with larger, differing counts bring
        // out the wording for none, one and many. The four different numbers also show up a
        // sentence that takes the wrong count.
        for (const EditReport& report :
             {EditReport{}, EditReport{1, 1, 1, 1}, EditReport{300, 250, 12, 111}}) {
            const std::string counts = " " + std::to_string(report.recordsChanged) + "/" +
                                       std::to_string(report.diskLinkStylesChanged);
            samples.push_back({name + " preview" + counts,
                               [edit, report] {
                                   return previewSentence(edit, report) + " | " +
                                          selectionPreviewSentence(edit, report);
                               },
                               [edit, report] {
                                   return ui::previewSentenceText(edit, report) + " | " +
                                          ui::selectionPreviewSentenceText(edit, report);
                               }});
        }
    }
    // Runs each of the three kinds with unchosen and with chosen equalizer positions and with 0, 1
    // and 12 memories, which makes 2 x 3 x 3 = 18 samples. The relink kinds get the equalizer
    // positions too, and the equalizer kind gets the link.
    for (const auto& [equalizer, eqName] : {std::pair{EqualizerPositions{}, "unchosen"},
                                            std::pair{EqualizerPositions{0, 1, 1, 0}, "chosen"}}) {
        const EditChoices choices{link::kZip, equalizer};
        for (GlobalEdit::Kind kind : {GlobalEdit::Kind::StyleRelink, GlobalEdit::Kind::MidiRelink,
                                      GlobalEdit::Kind::Equalizer}) {
            for (std::size_t count : {0, 1, 12}) {
                samples.push_back({"selection " + std::to_string(static_cast<int>(kind)) + " " +
                                       eqName + " " + std::to_string(count),
                                   [=] {
                                       return selectionActionCaption(kind, choices, count) + " | " +
                                              selectionPreviewCaption(kind, choices, count);
                                   },
                                   [=] {
                                       return ui::selectionActionText(kind, choices, count) +
                                              " | " +
                                              ui::selectionPreviewText(kind, choices, count);
                                   }});
            }
        }
    }
    // The pairs are memories selected and memories that would change: one or twelve with no
    // change, one that changes, and 25 out of 40, where part of the selection stays as it is.
    for (const auto& [selected, changed] :
         {std::pair{1, 0}, std::pair{12, 0}, std::pair{1, 1}, std::pair{40, 25}}) {
        // The link 3 here and the 3 given to styleRelink below describe the same choice. Change
        // them together, or the question is asked with choices that do not fit its edit.
        const EditChoices choices{3, {}};
        const GlobalEdit edit = GlobalEdit::styleRelink(
            3, EditScope::of(firstMemories(static_cast<std::size_t>(selected))));
        // The preview is put together by hand instead of being worked out from a file, so the list
        // of changes and the count in the report have to be set to the same number, 25 and 25 in
        // the last case.
        EditPreview preview{
            GlobalEdit::Kind::StyleRelink, styleChanges(static_cast<std::size_t>(changed)), {}, {}};
        preview.report.recordsChanged = static_cast<std::size_t>(changed);
        samples.push_back({"question " + std::to_string(selected) + "/" + std::to_string(changed),
                           [=] {
                               // The text and the details are joined by a newline, which oneLine()
                               // later writes as the two characters \n, so the question still
                               // takes one line of the golden file.
                               const SelectionQuestion q =
                                   selectionQuestion(edit, choices, preview);
                               return q.text + "\n" + q.details;
                           },
                           [=] {
                               const auto q = ui::selectionQuestionText(edit, choices, preview);
                               return q.text + "\n" + q.details;
                           }});
    }
}

// Tries the words for single results and kinds, then the summaries of a whole report, and last the
// sentence about files a drive lacks.
void addDriveCheck(std::vector<Sample>& samples) {
    for (CheckResult result : kResults) {
        for (LinkCode link : {link::kZip, LinkCode{7}}) {
            const CheckedItem checked = item(ItemKind::MidiSong, link, result);
            // The name contains the core's word for the result, so rewording that word changes
            // this line in the window golden files as well.
            samples.push_back(
                {"check " + checkResultText(result) + " " + std::to_string(link),
                 [=] { return checkResultText(result) + " | " + checkDetail(checked); },
                 [=] { return ui::resultWord(result) + " | " + ui::resultDetail(checked); }});
        }
    }
    for (ItemKind kind : {ItemKind::Style, ItemKind::DiskLinkStyle, ItemKind::MidiSong}) {
        samples.push_back({"kind " + std::to_string(static_cast<int>(kind)),
                           [=] { return itemKindText(kind); }, [=] { return ui::kindWord(kind); }});
    }
    const DriveCheckReport report = zipReport();
    samples.push_back({"check summary", [=] { return checkSummary(report); },
                       [=] { return ui::checkSummaryText(report); }});
    // A default report stands for a check that found no items at all.
    samples.push_back({"check summary empty", [] { return checkSummary({}); },
                       [] { return ui::checkSummaryText({}); }});
    // The same report is counted against three different target drives, so the differences between
    // these lines come from the target alone.
    for (LinkCode target : {link::kZip, LinkCode{3}, link::kFloppy}) {
        samples.push_back({"drive counts " + std::to_string(target),
                           [=] { return targetCountsText(report, target); },
                           [=] { return ui::driveCountsText(report, target); }});
    }
    // Builds shortfalls with one, three and five file names. A count of 3 gives POP0.STL, POP1.STL
    // and POP2.STL. Each is worded once for styles and once for songs.
    for (std::size_t count : {1, 3, 5}) {
        TargetShortfall shortfall;
        for (std::size_t at = 0; at < count; ++at) {
            shortfall.names.push_back("POP" + std::to_string(at) + ".STL");
        }
        for (RelinkFiles files : {RelinkFiles::Styles, RelinkFiles::Songs}) {
            samples.push_back(
                {"shortfall " + std::to_string(count) + " " +
                     std::to_string(static_cast<int>(files)),
                 [=] { return shortfallText(shortfall, link::kFloppy, files); },
                 [=] { return ui::shortfallSentence(shortfall, link::kFloppy, files); }});
        }
    }
}

// Covers sizes, one line per file status, names that do not suit the drive, and the sentences
// about space on the target.
void addCollect(std::vector<Sample>& samples) {
    // Each value is spelled out as std::uint64_t because a braced list in a range-for needs one
    // common type for its elements.
    for (std::uint64_t bytes : {std::uint64_t{0}, std::uint64_t{512}, std::uint64_t{4096},
                                std::uint64_t{1474560}, std::uint64_t{100000000}}) {
        samples.push_back({"size " + std::to_string(bytes), [=] { return sizeText(bytes); },
                           [=] { return ui::sizeWords(bytes); }});
    }
    for (ItemKind kind : {ItemKind::Style, ItemKind::MidiSong}) {
        for (CollectStatus status : kCollectStatuses) {
            const CollectFile file = collectFile(kind, status);
            samples.push_back({"collect " + std::to_string(static_cast<int>(kind)) + " " +
                                   std::to_string(static_cast<int>(status)),
                               [=] { return collectFileLine(file); },
                               [=] { return ui::collectFileSentence(file); }});
        }
    }
    // The fault and its detail are set by hand and not worked out from the name. That is why
    // CON.STL can stay the file name for all five faults.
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
        samples.push_back({"fat name " + std::to_string(static_cast<int>(check.fault)),
                           [=] { return collectFileLine(file); },
                           [=] { return ui::collectFileSentence(file); }});
    }
    // A plan that does not fit: 2000000 bytes are needed and 20000 are free.
    CollectPlan plan;
    plan.request.into = "/mnt/floppy";
    plan.space.freeBytes = 20000;
    plan.space.totalBytes = 1474560;
    plan.bytesNeeded = 2000000;
    plan.entriesNeeded = 30;
    // The three disks differ in what they cover: a range of memories and a range of disk link
    // styles, the single memory C11, and the single disk link style DLS 41. The second needs
    // 1600000 bytes, more than the 1474560 the target has in total.
    plan.disks = {PlannedDisk{"A11", "B28", "DLS 1", "DLS 40", {"A.STL", "B.STL"}, 1400000, false},
                  PlannedDisk{"C11", "C11", "", "", {"BIG.STL"}, 1600000, true},
                  PlannedDisk{"", "", "DLS 41", "DLS 41", {"D.STL"}, 700, false}};
    // Runs once without a limit on root entries and once with 224. With 210 taken, 14 are left for
    // the 30 the plan needs.
    for (const std::optional<std::size_t>& root :
         {std::optional<std::size_t>{}, std::optional<std::size_t>{224}}) {
        // The loop changes the one shared plan. Each sample still keeps its own state, because [=]
        // copies the plan as it is at that moment.
        plan.space.rootEntries = root;
        plan.space.rootEntriesTaken = 210;
        samples.push_back({std::string("space ") + (root ? "root" : "no root"),
                           [=] { return joined(spaceLines(plan)); },
                           [=] { return joined(ui::spaceSentences(plan)); }});
    }
}

// Compares a plain fixture with one changed in several places, then words the summary, the
// regions, the skipped fields and the name of a take-over.
void addCompare(std::vector<Sample>& samples) {
    const UpsFixture a;
    UpsFixture b(89470);
    b.externalStyle(3, "POP", link::kZip)
        .song(4, "SONG", 3)
        .equalizer(5, 1, 1, 1, 1)
        .performanceName(6, "OTHER")
        .tempo(7, 90)
        .diskLinkStyleLink(2, link::kFloppy)
        .styleLink(8, 3);
    // XOR with 0xff flips all eight bits, so the first byte is sure to change, whatever value it
    // had.
    b.bytes()[0] ^= 0xff;
    const UpsComparison comparison = compareUpsFiles(a.bytes(), b.bytes());
    samples.push_back({"compare summary", [=] { return compareSummary(comparison); },
                       [=] { return ui::compareSummaryText(comparison); }});
    samples.push_back({"compare summary same", [] { return compareSummary({}); },
                       [] { return ui::compareSummaryText({}); }});
    int at = 0;
    for (const RegionDifference& region : comparison.regions) {
        samples.push_back({"region " + std::to_string(at++),
                           [=] { return regionDifferenceText(region); },
                           [=] { return ui::regionDifferenceSentence(region); }});
    }
    // Pairs each of the four reasons with three fields, twelve samples in all, without asking
    // whether planTakeOver() would give that pair.
    for (const auto reason : {SkipReason::NamesDiffer, SkipReason::InternalStyle,
                              SkipReason::NoSong, SkipReason::NotWritable}) {
        for (const FieldAddress address :
             {FieldAddress{FieldId::StyleLink, 3}, FieldAddress{FieldId::MidiLink, 4},
              FieldAddress{FieldId::DiskLinkStyleLink, 2}}) {
            const TakeOverSkip skip{address, reason};
            samples.push_back({"skip " + std::to_string(static_cast<int>(reason)) + " " +
                                   std::to_string(static_cast<int>(address.field)),
                               [=] { return skipText(skip); },
                               [=] { return ui::skipSentence(skip); }});
        }
    }
    TakeOverRequest request;
    request.sourceName = "B.UPS";
    // The plan brings values from b into a. The core words the name from a's bytes and the
    // patches, while the window first turns the same two into a list of changed fields. Both need
    // the bytes as they were before the patches.
    const TakeOverPlan plan = planTakeOver(a.bytes(), b.bytes(), request);
    const std::vector<std::uint8_t> bytes = a.bytes();
    samples.push_back(
        {"take-over name", [=] { return takeOverName("B.UPS", bytes, plan.patches); },
         [=] { return ui::takeOverNameText("B.UPS", changedFields(bytes, plan.patches)); }});
}

// Flattens a set list into plain text: the title, a "# " line for each heading and one line for
// each row. Each cell is followed by " | ", the last one too, so an empty cell at the end of a row
// stays visible. The core's list and the translated one both go through here and get the same
// layout.
std::string setListText(const SetList& list) {
    std::string all = list.title + "\n";
    for (const SetListSection& section : list.sections) {
        all += "# " + section.heading + "\n";
        for (const SetListRow& row : section.rows) {
            for (const std::string& cell : row.cells) {
                all += cell + " | ";
            }
            all += "\n";
        }
    }
    return all;
}

void addSetList(std::vector<Sample>& samples) {
    UpsFixture file;
    file.externalStyle(0, "POP1", link::kZip).song(1, "SONG", 3).externalStyle(70, "BAL", 7);
    file.midiLink(2, 5);
    const UpsData data = parseUpsData(file.bytes().data(), file.bytes().size(), "GIG.UPS");
    using Scope = SetListChoice::Scope;
    // Each entry holds the name, the scope, the filter text, the mixed switch and the number of
    // records. The filter is not run here: the number alone decides how many records the choice
    // holds.
    const std::vector<std::tuple<const char*, Scope, const char*, bool, std::size_t>> choices{
        {"all", Scope::All, "", false, 0},
        {"filtered", Scope::Filtered, "ballad", false, 14},
        {"filtered mixed", Scope::Filtered, "", true, 3},
        {"filtered both", Scope::Filtered, "pop", true, 2},
        {"one selected", Scope::Selected, "", false, 1},
        {"some selected", Scope::Selected, "", false, 70}};
    for (const auto& [name, scope, filter, onlyMixed, records] : choices) {
        SetListChoice choice;
        choice.scope = scope;
        choice.filterText = filter;
        choice.onlyMakesMixed = onlyMixed;
        // Fills in the records from 0 upwards, so 14 means records 0 to 13, and 0 leaves the list
        // empty.
        for (std::size_t r = 0; r < records; ++r) {
            choice.records.push_back(r);
        }
        samples.push_back(
            {std::string("set list ") + name,
             [=] { return setListText(buildSetList(data, "GIG.UPS", "2026-12-31", choice)); },
             [=] {
                 // The window's version starts from the finished core list and translates that, so
                 // the file name, the date and the choice must be the same in both calls. The date
                 // is a fixed text, which keeps the output the same on each day.
                 const SetList core = buildSetList(data, "GIG.UPS", "2026-12-31", choice);
                 return QString::fromStdString(setListText(ui::translatedSetList(
                     core, QStringLiteral("GIG.UPS"), QStringLiteral("2026-12-31"), choice)));
             }});
    }
    for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
        const auto column = static_cast<SetListColumn>(c);
        samples.push_back({"set list column " + std::to_string(c),
                           [=] { return setListColumnTitle(column); },
                           [=] { return ui::setListColumnText(column); }});
    }
}

// The order of these calls is the order of the lines in the golden files. Swapping two of them
// moves whole blocks there although no message has changed.
std::vector<Sample> everySample() {
    std::vector<Sample> samples;
    addFailures(samples);
    addLinks(samples);
    addFields(samples);
    addEdits(samples);
    addDriveCheck(samples);
    addCollect(samples);
    addCompare(samples);
    addSetList(samples);
    return samples;
}

// The backslashes have to be doubled before the newlines are replaced, or the backslash of a new
// \n would be doubled as well. In this order a real newline ends up as \n with one backslash and a
// backslash typed in the text ends up as two, so the two stay distinct.
QString oneLine(QString text) {
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// Core picks the sample's core function. The two window values both pick its window function, and
// the test makes them differ by installing the German translation or not.
enum class Rendering { Core, WindowEnglish, WindowGerman };

// Builds the samples afresh and writes one "name: text" line for each. It does not install a
// translation itself, so the caller must have done that before and must keep it installed until
// this returns.
std::string rendered(Rendering rendering) {
    QString all;
    for (const Sample& sample : everySample()) {
        const QString text =
            rendering == Rendering::Core ? QString::fromStdString(sample.core()) : sample.window();
        all += QString::fromStdString(sample.name) + QStringLiteral(": ") + oneLine(text) +
               QLatin1Char('\n');
    }
    return all.toStdString();
}

} // namespace

// Lets Qt Test store a Rendering in a data column. The macro has to stand outside any namespace,
// so it comes after the unnamed one is closed.
Q_DECLARE_METATYPE(Rendering)

class MessagesGoldenTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these rows by the function's name with _data at the end and runs the test once
    // for each. The column names must match those in the QFETCH lines.
    void everyMessageReadsAsBefore_data() {
        QTest::addColumn<Rendering>("rendering");
        QTest::addColumn<QString>("file");
        QTest::newRow("the core's English") << Rendering::Core << "messages.core.txt";
        QTest::newRow("a window in English") << Rendering::WindowEnglish << "messages.en.txt";
        QTest::newRow("a window in German") << Rendering::WindowGerman << "messages.de.txt";
    }

    // Renders all samples in the row's language and compares the whole text with that row's golden
    // file in one go.
    void everyMessageReadsAsBefore() {
        QFETCH(Rendering, rendering);
        QFETCH(QString, file);
        // Stays empty for the two English rows. For the German one it lives to the end of the
        // function, also after a failed check, and its destructor takes the translator out again
        // before another row runs.
        std::optional<German> translation;
        if (rendering == Rendering::WindowGerman) {
            translation.emplace();
            // Without this check a translation that failed to load would show up as a long list of
            // English lines instead of its real cause.
            QVERIFY(translation->loaded());
        }
        const std::string shown = rendered(rendering);
        const auto golden =
            goldenFor(std::filesystem::path(RELINKOR_TEXTS_GOLDEN_DIR) / file.toStdString(), shown);
        // While the golden files are being renewed there is nothing to compare with, so the row
        // ends here.
        if (updatingGoldenFiles()) {
            return;
        }
        // Must come before the golden text is read below. It ends the test and names the file when
        // there is no golden text.
        QVERIFY2(golden.has_value(), qPrintable(file));
        QCOMPARE(QString::fromStdString(shown), QString::fromStdString(*golden));
    }
};

// Starts a QCoreApplication, which installing a translator needs, but no graphical one, since the
// test asks for texts and opens no window.
QTEST_GUILESS_MAIN(MessagesGoldenTest)
#include "MessagesGoldenTest.moc"
