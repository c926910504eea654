#include "cli/JsonCheck.h"

#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "core/view/GroupLabels.h"

#include <algorithm>

namespace relinkor::cli {

namespace {

std::string jsonPaths(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> texts;
    std::transform(paths.begin(), paths.end(), std::back_inserter(texts),
                   [](const std::filesystem::path& path) { return path.u8string(); });
    return jsonTextArray(texts);
}

std::string jsonItem(const CheckedItem& item) {
    const FileReference& reference = item.reference;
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
        .addText("result", checkResultText(item.result))
        .addText("detail", checkDetail(item))
        .add("found", item.found.empty() ? "null" : jsonString(item.found))
        .add("looked_in", jsonPaths(item.lookedIn))
        .add("candidates", jsonPaths(item.candidates))
        .str();
}

} // namespace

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
        problems = problems || isProblem(item.result);
        if (all || isProblem(item.result)) {
            items.push_back(jsonItem(item));
        }
    }
    std::vector<std::string> unused;
    for (const UnusedFile& file : report.unused) {
        unused.push_back(JsonObject()
                             .addText("drive", driveText(file.target))
                             .addText("path", unusedFilePathText(report, file))
                             .str());
    }
    return JsonObject()
        .add("items", jsonArray(items))
        .add("unused", jsonArray(unused))
        .addText("summary", checkSummary(report))
        .addBool("problems", problems)
        .str();
}

} // namespace relinkor::cli
