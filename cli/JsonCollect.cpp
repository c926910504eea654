#include "cli/JsonCollect.h"

#include "cli/JsonCheck.h"
#include "cli/JsonText.h"
#include "cli/JsonValue.h"

#include <algorithm>

namespace relinkor::cli {

namespace {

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
        return "not_found";
    case CollectStatus::NotAFileName:
        return "not_a_file_name";
    case CollectStatus::Unreadable:
        return "unreadable";
    case CollectStatus::LinksOutside:
        return "links_outside";
    case CollectStatus::NotForFat:
        return "not_for_fat";
    }
    return "not_found";
}

std::string jsonPathOrNull(const std::filesystem::path& path) {
    return path.empty() ? "null" : jsonString(path.u8string());
}

std::vector<std::string> pathTexts(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> texts;
    std::transform(paths.begin(), paths.end(), std::back_inserter(texts),
                   [](const std::filesystem::path& path) { return path.u8string(); });
    return texts;
}

/// Why the file is not copied, where its status has a reason of its own.
std::string jsonReason(const CollectFile& file) {
    switch (file.status) {
    case CollectStatus::Unreadable:
        return jsonString(file.unreadable.u8string() + ": " + file.reason);
    case CollectStatus::NotForFat:
        return jsonString(fatNameFaultText(file.fatName));
    default:
        return "null";
    }
}

std::string jsonFile(const CollectFile& file) {
    return JsonObject()
        .addText("kind", itemKindKey(file.kind))
        .addText("name", file.name)
        .addText("destination_name", file.destinationName)
        .addText("status", statusKey(file.status))
        .addText("line", collectFileLine(file))
        .add("source", jsonPathOrNull(file.source))
        .add("in_target", jsonPathOrNull(file.inTarget))
        .add("sources", jsonTextArray(pathTexts(file.sources)))
        .add("skipped_links", jsonTextArray(pathTexts(file.skippedLinks)))
        .add("reason", jsonReason(file))
        .addNumber("size", file.size)
        .add("needed_by", jsonTextArray(file.neededBy))
        .str();
}

std::string jsonLabelOrNull(const std::string& label) {
    return label.empty() ? "null" : jsonString(label);
}

std::string jsonDisk(const PlannedDisk& disk) {
    return JsonObject()
        .add("first_memory", jsonLabelOrNull(disk.firstMemory))
        .add("last_memory", jsonLabelOrNull(disk.lastMemory))
        .add("first_disk_link_style", jsonLabelOrNull(disk.firstDiskLinkStyle))
        .add("last_disk_link_style", jsonLabelOrNull(disk.lastDiskLinkStyle))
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
        .addText("into", plan.request.into.u8string())
        .add("files", jsonArray(files))
        .add("abandoned_copies", jsonTextArray(plan.abandonedCopies))
        .addNumber("bytes_needed", plan.bytesNeeded)
        .addNumber("entries_needed", plan.entriesNeeded)
        .addNumber("free_bytes", plan.space.freeBytes)
        .addBool("fits", plan.fits)
        .add("disks", jsonArray(disks))
        .addBool("complete", collectComplete(plan))
        .str();
}

} // namespace relinkor::cli
