/*
 * Turns a drive check report into one JSON object: items and unused files in the report's order,
 * then the summary and a flag for problems. The pieces are built from the inside out as finished
 * strings: add takes a value that is JSON already, addText takes plain text. Results pass through
 * the shared ResultWord, so that a check and a collect spell the same outcome alike.
 */
#include "cli/JsonCheck.h"

#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "cli/ResultWord.h"
#include "core/words/DriveCheckText.h"

namespace relinkor::cli {

namespace {

// The order here is the order of "counts" in the output. A new CheckResult has to be added here as
// well as to the switch below, or its count is left out.
constexpr CheckResult kCheckResults[] = {
    CheckResult::Found,       CheckResult::Missing,          CheckResult::Ambiguous,
    CheckResult::NotChecked,  CheckResult::FolderUnreadable, CheckResult::FolderEmpty,
    CheckResult::NoSuchDrive, CheckResult::NotAFileName,
};

// FolderUnreadable maps to the general word Unreadable, which the collect statuses use too. A
// value outside the enumerators falls through to NotChecked.
ResultWord resultWordOf(CheckResult result) {
    switch (result) {
    case CheckResult::Found:
        return ResultWord::Found;
    case CheckResult::Missing:
        return ResultWord::Missing;
    case CheckResult::Ambiguous:
        return ResultWord::Ambiguous;
    case CheckResult::NotChecked:
        return ResultWord::NotChecked;
    case CheckResult::FolderUnreadable:
        return ResultWord::Unreadable;
    case CheckResult::FolderEmpty:
        return ResultWord::FolderEmpty;
    case CheckResult::NoSuchDrive:
        return ResultWord::NoSuchDrive;
    case CheckResult::NotAFileName:
        return ResultWord::NotAFileName;
    }
    return ResultWord::NotChecked;
}

std::string_view resultKey(CheckResult result) {
    return resultWordKey(resultWordOf(result));
}

} // namespace

std::string jsonCheckedItem(const CheckedItem& item) {
    const FileReference& reference = item.reference;
    // The kind picks the link field, and that field then serves twice: it tells addHolder whether
    // the index counts records or Disk Link Styles, and jsonByte how to write the link. A kind
    // that is neither DiskLinkStyle nor Style is taken as a midi.
    const bool entry = reference.kind == ItemKind::DiskLinkStyle;
    const FieldId linkField = entry                               ? FieldId::DiskLinkStyleLink
                              : reference.kind == ItemKind::Style ? FieldId::StyleLink
                                                                  : FieldId::MidiLink;
    JsonObject object;
    addHolder(object, FieldAddress{linkField, reference.index});
    return object.addText("kind", itemKindKey(reference.kind))
        .addText("name", reference.name)
        .add("link", jsonByte(linkField, reference.link))
        .addText("drive", driveText(reference.link))
        .addText("result", resultKey(item.result))
        .addText("detail", checkDetail(item))
        .add("found", item.found.empty() ? "null" : jsonPath(item.found))
        .add("looked_in", jsonPaths(item.lookedIn))
        .add("candidates", jsonPaths(item.candidates))
        .str();
}

namespace {

/// The items of one kind: how many the file uses, and how many have each result.
std::string jsonKindSummary(const KindSummary& summary) {
    std::vector<std::string> counts;
    // A result that did not occur is written with count 0, so the list has the same length for
    // every kind. With counts of Found 10 and Missing 2, the other six results get 0.
    for (const CheckResult result : kCheckResults) {
        std::size_t count = 0;
        for (const auto& [counted, number] : summary.counts) {
            count += counted == result ? number : 0;
        }
        counts.push_back(
            JsonObject().addText("result", resultKey(result)).addNumber("count", count).str());
    }
    return JsonObject()
        .addText("kind", itemKindKey(summary.kind))
        .addNumber("used", summary.used)
        .add("counts", jsonArray(counts))
        .str();
}

/// The summary line and the numbers it gives, kind by kind.
std::string jsonSummary(const DriveCheckReport& report) {
    std::vector<std::string> kinds;
    for (const KindSummary& summary : kindSummaries(report)) {
        kinds.push_back(jsonKindSummary(summary));
    }
    return JsonObject().addText("text", checkSummary(report)).add("kinds", jsonArray(kinds)).str();
}

} // namespace

// These words are keys of the JSON output, and the collect plan uses them for its files too, so
// changing one changes both outputs.
std::string_view itemKindKey(ItemKind kind) {
    switch (kind) {
    case ItemKind::Style:
        return "style";
    case ItemKind::DiskLinkStyle:
        return "disk_link_style";
    case ItemKind::MidiSong:
        return "midi_song";
    }
    return "style";
}

std::string jsonCheck(const DriveCheckReport& report, bool all) {
    std::vector<std::string> items;
    bool problems = false;
    for (const CheckedItem& item : report.items) {
        // Taken before the filter below, so "problems" has the same value whether or not `all` is
        // set.
        problems = problems || isProblem(item.result);
        if (all || isProblem(item.result)) {
            items.push_back(jsonCheckedItem(item));
        }
    }
    // The unused files are listed in full: `all` filters the items alone, and an unused file does
    // not count as a problem.
    std::vector<std::string> unused;
    for (const UnusedFile& file : report.unused) {
        unused.push_back(JsonObject()
                             .addText("drive", driveText(file.target))
                             .add("path", jsonPath(unusedFilePathText(report, file)))
                             .str());
    }
    return JsonObject()
        .add("items", jsonArray(items))
        .add("unused", jsonArray(unused))
        .add("summary", jsonSummary(report))
        .addBool("problems", problems)
        .str();
}

} // namespace relinkor::cli
