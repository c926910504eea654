/*
 * Builds the parts of the JSON object for one UPS file: path, link summaries and equalizer from
 * the loaded data, and the changes and counts of a planned edit. jsonFileObject returns its object
 * open, and the other public functions return finished JSON to be added to it as members. The
 * statistics are taken as the loaded data holds them and not counted again.
 */
#include "cli/JsonFile.h"

#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "core/format/LinkCode.h"
#include "core/view/LinkSummary.h"

namespace relinkor::cli {

namespace {

/// One kind of link: how many records are counted, the code they share
/// (250 when they differ; null when none is counted), the caption, and for
/// each byte stored, how many records hold it.
std::string jsonTally(const LinkTally& tally) {
    std::vector<std::string> byCode;
    // The index into perCode is the stored byte itself, so the list comes out in ascending byte
    // order. Bytes that no record holds are skipped: with perCode[4] at 12 and the rest at 0, the
    // one element has byte 4 and count 12.
    for (std::size_t code = 0; code < tally.perCode.size(); ++code) {
        if (tally.perCode[code] > 0) {
            const auto link = static_cast<LinkCode>(code);
            byCode.push_back(JsonObject()
                                 .addNumber("byte", code)
                                 .addText("text", linkCodeText(link))
                                 .addNumber("count", static_cast<std::size_t>(tally.perCode[code]))
                                 .str());
        }
    }
    // With no record counted there is no shared code to report, so "code" becomes null instead of
    // whatever summaryCode holds.
    const bool counted = tally.count > 0;
    return JsonObject()
        .addNumber("count", static_cast<std::size_t>(tally.count))
        .add("code",
             jsonNumber(counted ? std::optional<std::size_t>(tally.summaryCode) : std::nullopt))
        .addText("text", linkSummaryText(tally))
        .add("by_code", jsonArray(byCode))
        .str();
}

std::string jsonEqualizer(const UpsData& data) {
    JsonObject object;
    // The members follow the order of equalizerBands, while bandIndex finds the byte, so the two
    // orders need not agree.
    for (const EqBandInfo& band : equalizerBands()) {
        object.add(jsonKey(band.field),
                   jsonByte(band.field, data.equalizerBytes[bandIndex(band.band)]));
    }
    return object.str();
}

// The offset is that of the field in the file, and the old and new bytes are written in the same
// form, so they can be compared directly.
std::string jsonFieldChange(const FieldChange& change) {
    const FieldId field = change.address.field;
    return JsonObject()
        .addText("field", jsonKey(field))
        .addNumber("offset", fieldOffset(field, change.address.index))
        .add("old", jsonByte(field, change.oldValue))
        .add("new", jsonByte(field, change.newValue))
        .str();
}

// The index alone is not enough: record 3 and Disk Link Style 3 share it, and only the place of
// their fields tells them apart.
bool sameHolder(const FieldAddress& a, const FieldAddress& b) {
    return a.index == b.index && fieldRow(a.field).place == fieldRow(b.field).place;
}

} // namespace

std::string jsonSummaries(const LinkStatistics& statistics) {
    return JsonObject()
        .add("styles", jsonTally(statistics.styles))
        .add("midis", jsonTally(statistics.midis))
        .str();
}

JsonObject jsonFileObject(const std::string& path, const UpsData& data) {
    JsonObject object;
    object.add("path", jsonPath(path));
    object.add("summaries", jsonSummaries(data.statistics));
    object.add("equalizer", jsonEqualizer(data));
    return object;
}

std::string jsonChanges(const std::vector<FieldChange>& changes) {
    std::vector<std::string> holders;
    // Groups runs of neighbours, so the changes of one holder must stand together; apart, they
    // would give two elements. Changes to records 0, 0 and 5 give the runs 0 to 2 and 2 to 3, thus
    // two elements with two fields and one.
    for (std::size_t first = 0; first < changes.size();) {
        std::size_t end = first;
        std::vector<std::string> fields;
        // The first turn compares a change with itself, so end moves on by at least one and the
        // outer loop comes to its end.
        while (end < changes.size() && sameHolder(changes[first].address, changes[end].address)) {
            fields.push_back(jsonFieldChange(changes[end]));
            ++end;
        }
        JsonObject holder;
        // The first change of the run stands for all of it, since its neighbours have the same
        // index and place.
        addHolder(holder, changes[first].address);
        holder.add("fields", jsonArray(fields));
        holders.push_back(holder.str());
        first = end;
    }
    return jsonArray(holders);
}

// The numbers come from the edit's report, not from the list jsonChanges writes.
std::string jsonEditCounts(const EditReport& report) {
    return JsonObject()
        .addNumber("bytes", report.bytesChanged)
        .addNumber("records", report.recordsChanged)
        .addNumber("disk_link_styles", report.diskLinkStylesChanged)
        .str();
}

} // namespace relinkor::cli
