/*
 * Writes the comparison of two UPS files as one JSON object. The comparison says where the files
 * differ, and the values are read from the two byte vectors at those places, so the vectors must
 * be the ones that were compared. Both public functions start from the same path members; for two
 * paths of one file the object ends right after them with "same".
 */
#include "cli/JsonDiff.h"

#include "cli/JsonValue.h"
#include "core/compare/FieldGroups.h"
#include "core/words/CompareText.h"

namespace relinkor::cli {

namespace {

// Returns the object still open, so that the callers can add their own members after the paths.
// same_file tells one file under two paths from two files with equal content, since "same" is true
// for both.
JsonObject jsonPaths(const std::string& pathA, const std::string& pathB, bool sameFile) {
    JsonObject object;
    object.add("path", jsonPath(pathA))
        .add("other_path", jsonPath(pathB))
        .addBool("same_file", sameFile);
    return object;
}

// One address serves both files: the offset follows from field and index alone, so it holds for a
// and for b.
std::string jsonDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                           const FieldDifference& difference) {
    const FieldAddress& address = difference.address;
    JsonObject object;
    addHolder(object, address);
    return object.addText("field", jsonKey(address.field))
        .addNumber("offset", fieldOffset(address.field, address.index))
        .add("a", jsonField(a, address.field, address.index))
        .add("b", jsonField(b, address.field, address.index))
        .str();
}

std::string jsonCounts(const CompareCounts& counts) {
    return JsonObject()
        .addNumber("memories", counts.memories)
        .addNumber("styles", counts.styles)
        .addNumber("midis", counts.midis)
        .addNumber("equalizer", counts.equalizer)
        .addNumber("performances", counts.performances)
        .addNumber("tempos", counts.tempos)
        .addNumber("disk_link_styles", counts.diskLinkStyles)
        .addNumber("other_bytes", counts.otherBytes)
        .str();
}

} // namespace

std::string jsonComparison(const std::string& pathA, const std::string& pathB,
                           const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                           const UpsComparison& comparison, const FieldsOption& fields) {
    // The field option filters this list alone. The regions, lengths, counts and "same" cover the
    // whole comparison, so "same" can be false beside an empty "differences" when the differing
    // fields are filtered out.
    std::vector<std::string> differences;
    for (const FieldDifference& difference : comparison.fields) {
        if (fields.holds(fieldGroupOf(difference.address.field))) {
            differences.push_back(jsonDifference(a, b, difference));
        }
    }
    // Bytes that no field names have no value to show, so a region gives its bounds and how many
    // of its bytes differ.
    std::vector<std::string> regions;
    for (const RegionDifference& region : comparison.regions) {
        regions.push_back(JsonObject()
                              .addText("region", regionText(region.region))
                              .addNumber("first", region.region.first)
                              .addNumber("end", region.region.end)
                              .addNumber("count", region.count)
                              .str());
    }
    return jsonPaths(pathA, pathB, false)
        .addBool("same", comparison.same())
        .add("differences", jsonArray(differences))
        .add("other_bytes", jsonArray(regions))
        .add("lengths", JsonObject()
                            .addNumber("a", comparison.lengthA)
                            .addNumber("b", comparison.lengthB)
                            .str())
        .add("counts", jsonCounts(comparison.counts()))
        .str();
}

// There are no "differences", "lengths" or "counts" here, so a reader of the output has to look at
// "same_file" before using them.
std::string jsonSameFile(const std::string& pathA, const std::string& pathB) {
    return jsonPaths(pathA, pathB, true).addBool("same", true).str();
}

} // namespace relinkor::cli
