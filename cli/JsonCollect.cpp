/*
 * Writes a collect plan as one JSON object, with the files and the disks as nested arrays in the
 * plan's order. It reads the plan and plans nothing itself; just the "complete" flag is asked of
 * the core. The plan names memories and Disk Link Styles by display labels, which the helpers here
 * turn back into a label or a number. Members without a value are written as null rather than left
 * out, so the shape of an object does not depend on a file's status.
 */
#include "cli/JsonCollect.h"

#include "cli/JsonCheck.h"
#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "cli/ResultWord.h"
#include "core/view/GroupLabels.h"
#include "core/words/CollectText.h"

#include <algorithm>
#include <charconv>

namespace relinkor::cli {

namespace {

// Three statuses borrow their key from ResultWord, to match the words of the drive check; the
// others are particular to a collect and spelled here. A value outside the enumerators is reported
// as not found.
std::string_view statusKey(CollectStatus status) {
    switch (status) {
    case CollectStatus::ToCopy:
        return "to_copy";
    case CollectStatus::AlreadyThere:
        return "already_there";
    case CollectStatus::ConflictInTarget:
        return "conflict_in_target";
    case CollectStatus::ConflictingSources:
        return "conflicting_sources";
    case CollectStatus::NotFound:
        return resultWordKey(ResultWord::NotFound);
    case CollectStatus::NotAFileName:
        return resultWordKey(ResultWord::NotAFileName);
    case CollectStatus::Unreadable:
        return resultWordKey(ResultWord::Unreadable);
    case CollectStatus::LinksOutside:
        return "links_outside";
    case CollectStatus::NotForFat:
        return "not_for_fat";
    }
    return resultWordKey(ResultWord::NotFound);
}

/// The number from 1 of the Disk Link Style a label names ("DLS 12" gives
/// 12) as JSON; null for an empty label.
std::string jsonEntryNumber(const std::string& label) {
    // Without a blank, find_last_of gives npos, and adding 1 wraps it to 0, which the last line
    // takes as no number. For "DLS 12" the blank is at 3, so the digits start at 4.
    const std::size_t digits = label.find_last_of(' ') + 1;
    std::size_t number = 0;
    const auto [end, fault] =
        std::from_chars(label.data() + digits, label.data() + label.size(), number);
    // The digits must reach the label's end: "DLS 12x" stops early and gives null, as does a
    // number too large for size_t.
    const bool whole = fault == std::errc() && end == label.data() + label.size();
    return whole && digits > 0 ? std::to_string(number) : "null";
}

/// What a label of the core names: {"memory": "A11", "disk_link_style":
/// null} or {"memory": null, "disk_link_style": 12}.
std::string jsonHolderOfLabel(const std::string& label) {
    // Membership in the core's group labels decides, not the label's form. Anything else is read
    // as a Disk Link Style, and both members are null if no number can be read from it.
    const auto& labels = groupLabels();
    const bool memory = std::find(labels.begin(), labels.end(), label) != labels.end();
    return JsonObject()
        .add("memory", memory ? jsonString(label) : "null")
        .add("disk_link_style", memory ? "null" : jsonEntryNumber(label))
        .str();
}

// Keeps the order of the labels and drops no duplicates; an empty list gives an empty array.
std::string jsonHolders(const std::vector<std::string>& labels) {
    std::vector<std::string> holders;
    std::transform(labels.begin(), labels.end(), std::back_inserter(holders), jsonHolderOfLabel);
    return jsonArray(holders);
}

// jsonPaths takes filesystem paths, while the plan keeps its abandoned copies as strings.
std::vector<std::filesystem::path> asPaths(const std::vector<std::string>& names) {
    return std::vector<std::filesystem::path>(names.begin(), names.end());
}

/// Why the file is not copied, where its status has a reason of its own.
std::string jsonReason(const CollectFile& file) {
    switch (file.status) {
    case CollectStatus::Unreadable:
        // Names the path that could not be read as well as the cause. The concatenation needs
        // native() to be a std::string, as it is on POSIX systems.
        return jsonString(file.unreadable.native() + ": " + file.reason);
    case CollectStatus::NotForFat:
        return jsonString(fatNameFaultText(file.fatName));
    default:
        return "null";
    }
}

// The enumerated status is for programs, "line" is the same fact in the words of the core. The
// kind uses the keys of the drive check, so that the two outputs can be matched.
std::string jsonFile(const CollectFile& file) {
    return JsonObject()
        .addText("kind", itemKindKey(file.kind))
        .addText("name", file.name)
        .addText("destination_name", file.destinationName)
        .addText("status", statusKey(file.status))
        .addText("line", collectFileLine(file))
        .add("source", jsonPathOrNull(file.source))
        .add("in_target", jsonPathOrNull(file.inTarget))
        .add("sources", jsonPaths(file.sources))
        .add("skipped_links", jsonPaths(file.skippedLinks))
        .add("reason", jsonReason(file))
        .addNumber("size", file.size)
        .add("needed_by", jsonHolders(file.neededBy))
        .str();
}

std::string jsonLabelOrNull(const std::string& label) {
    return label.empty() ? "null" : jsonString(label);
}

// A disk may have an empty label at either end of its memories or Disk Link Styles; these become
// null. Memories keep their label as text, while Disk Link Styles are reduced to their number.
std::string jsonDisk(const PlannedDisk& disk) {
    return JsonObject()
        .add("first_memory", jsonLabelOrNull(disk.firstMemory))
        .add("last_memory", jsonLabelOrNull(disk.lastMemory))
        .add("first_disk_link_style", jsonEntryNumber(disk.firstDiskLinkStyle))
        .add("last_disk_link_style", jsonEntryNumber(disk.lastDiskLinkStyle))
        .add("files", jsonTextArray(disk.files))
        .addNumber("bytes", disk.bytes)
        .addBool("too_large", disk.tooLarge)
        .str();
}

} // namespace

std::string jsonCollectPlan(const CollectPlan& plan) {
    std::vector<std::string> files;
    std::transform(plan.files.begin(), plan.files.end(), std::back_inserter(files), jsonFile);
    std::vector<std::string> disks;
    std::transform(plan.disks.begin(), plan.disks.end(), std::back_inserter(disks), jsonDisk);
    return JsonObject()
        .add("target", jsonByte(FieldId::StyleLink, plan.request.target))
        .add("into", jsonPath(plan.request.into))
        .add("files", jsonArray(files))
        .add("abandoned_copies", jsonPaths(asPaths(plan.abandonedCopies)))
        .addNumber("bytes_needed", plan.bytesNeeded)
        .addNumber("entries_needed", plan.entriesNeeded)
        .addNumber("free_bytes", plan.space.freeBytes)
        .addBool("fits", plan.fits)
        .add("disks", jsonArray(disks))
        .addBool("complete", collectComplete(plan))
        .str();
}

} // namespace relinkor::cli
