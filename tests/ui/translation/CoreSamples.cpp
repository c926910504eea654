/*
 * Builds the sample values the text tests render, a new one on each call and with no shared state.
 * Paths, names and reasons differ from field to field, so a renderer that puts a value in the
 * wrong place gives a visibly wrong sentence.
 */
#include "tests/ui/translation/CoreSamples.h"

#include "core/edit/EditScope.h"

namespace relinkor::testing {

// Filled by position: file, field, reason, the list of values, and the path of the copy, which is
// empty unless the caller gives one.
ErrorArgs everyArgument(std::string copy) {
    return {"/home/anna/GIG.UPS",
            "the style link of A14",
            "No such file or directory",
            {"first value", "second value", "third value"},
            std::move(copy)};
}

// A code that is listed twice counts twice: {255, 5, 255} makes three links.
LinkTally tallyOf(std::initializer_list<LinkCode> codes) {
    LinkTally tally;
    for (LinkCode code : codes) {
        tally.add(code);
    }
    return tally;
}

// Every field is filled whatever `result` says, so the renderer itself has to pick the ones that
// belong to the result.
CheckedItem item(ItemKind kind, LinkCode link, CheckResult result) {
    CheckedItem checked;
    checked.reference = FileReference{kind, 3, link, "POP1.STL"};
    checked.result = result;
    checked.found = "/mnt/zip/POP1.STL";
    checked.lookedIn = {"/mnt/zip", "/home/anna/zip copy"};
    checked.candidates = {"/mnt/zip/pop1.stl", "/mnt/zip/POP1.stl"};
    checked.reason = "Permission denied";
    return checked;
}

// Gives three styles, two found and one missing, one Disk Link Style found, and a song on code 3.
// The report has folders for the ZIP drive only, which is why the song is NotChecked.
DriveCheckReport zipReport() {
    DriveCheckReport report;
    for (const char* folder : {"/mnt/zip", "/home/anna/zip copy"}) {
        CheckedFolder checked;
        checked.drive = {link::kZip, folder};
        report.folders.push_back(checked);
    }
    report.items = {item(ItemKind::Style, link::kZip, CheckResult::Found),
                    item(ItemKind::Style, link::kZip, CheckResult::Missing),
                    item(ItemKind::Style, link::kZip, CheckResult::Found),
                    item(ItemKind::DiskLinkStyle, link::kZip, CheckResult::Found),
                    item(ItemKind::MidiSong, 3, CheckResult::NotChecked)};
    return report;
}

RecordSet firstMemories(std::size_t count) {
    RecordSet records;
    for (std::size_t r = 0; r < count; ++r) {
        records.set(r);
    }
    return records;
}

// Nine edits: three of all memories, then the same three kinds for 1 and for 12 memories, so
// singular and plural texts both occur.
std::vector<GlobalEdit> everyEdit() {
    const EqualizerPositions equalizer{1, 2, 1, 2};
    std::vector<GlobalEdit> edits{GlobalEdit::styleRelink(3), GlobalEdit::midiRelink(link::kZip),
                                  GlobalEdit::equalizer(equalizer)};
    for (std::size_t count : {1, 12}) {
        const EditScope scope = EditScope::of(firstMemories(count));
        edits.push_back(GlobalEdit::styleRelink(link::kFloppy, scope));
        edits.push_back(GlobalEdit::midiRelink(3, scope));
        edits.push_back(GlobalEdit::equalizer(equalizer, scope));
    }
    return edits;
}

// Records count from 0, so 16 reads as A31 and 20 as A35. The two changes on 20 belong on one line
// of a listing, and code 7 is no drive.
std::vector<FieldChange> someChanges() {
    return {{{FieldId::StyleLink, 16}, link::kZip, link::kFloppy},
            {{FieldId::LowFreq, 20}, 0, 1},
            {{FieldId::HighFreq, 20}, 1, 0},
            {{FieldId::DiskLinkStyleLink, 11}, link::kZip, 3},
            {{FieldId::MidiLink, 30}, 7, 3},
            {{FieldId::StyleLink, 31}, link::kInternalStyle, 3}};
}

std::vector<FieldChange> styleChanges(std::size_t count) {
    std::vector<FieldChange> changes;
    for (std::size_t r = 0; r < count; ++r) {
        changes.push_back({{FieldId::StyleLink, r}, link::kZip, 3});
    }
    return changes;
}

CollectFile collectFile(ItemKind kind, CollectStatus status) {
    CollectFile file;
    file.kind = kind;
    file.name = "POP1.STL";
    file.status = status;
    file.source = "/mnt/zip/POP1.STL";
    file.inTarget = "/mnt/floppy/POP1.STL";
    file.sources = {"/mnt/zip/POP1.STL", "/home/anna/zip/POP1.STL"};
    file.neededBy = {"A11", "DLS 12"};
    file.skippedLinks = {"/mnt/zip/POP1.STL", "/home/anna/zip/pop1.stl"};
    file.unreadable = "/mnt/zip/POP1.STL";
    file.reason = "Permission denied";
    return file;
}

} // namespace relinkor::testing
