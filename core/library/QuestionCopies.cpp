/*
 * Reads the file once, looks up its digest and its names' fingerprint in the library, and sorts
 * the gigs found into equal and near copies. Each near copy that can be reached is read and
 * compared with those same bytes.
 */
#include "core/library/QuestionCopies.h"

#include "core/files/Digest.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsParser.h"
#include "core/library/ContentStore.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"

#include <algorithm>

namespace relinkor::library {
namespace {

std::string_view asBytes(const Digest& digest) {
    return {reinterpret_cast<const char*>(digest.bytes().data()), digest.bytes().size()};
}

NearCopy comparedWith(const std::vector<std::uint8_t>& bytes, GigPlace gig,
                      std::chrono::milliseconds lockWait) {
    NearCopy near;
    // `gig` is moved from here on, so the code below reads near.gig.
    near.gig = std::move(gig);
    if (!near.gig.online || near.gig.state == "missing") {
        near.reason = near.gig.state;
        return near;
    }
    try {
        near.comparison = compareUpsFiles(bytes, readWholeUpsFile(near.gig.path, lockWait));
        near.compared = true;
    } catch (const Error& error) {
        near.reason = error.sentenceWithoutFile();
    }
    return near;
}

} // namespace

CopiesAnswer copiesOf(Database& db, const OnlineVolumes& online, const std::filesystem::path& file,
                      std::chrono::milliseconds lockWait) {
    const auto bytes = readWholeUpsFile(file, lockWait);
    const auto data = parseUpsData(bytes.data(), bytes.size(), file.string());
    const Digest sha = Digest::of(bytes);
    const ContentPrints prints = contentPrintsOf(data.table);

    // The column after the gig's own is 1 when the digests are equal and 0 when only the names'
    // fingerprint matched.
    auto rows = db.prepare("SELECT " + std::string(kGigColumns) + ", c.sha256 = ?1 FROM " +
                           std::string(kGigRows) +
                           " JOIN content c ON c.id = f.content_id WHERE c.sha256 = ?1 OR "
                           "c.names_fp = ?2 ORDER BY f.id");
    rows.bindBlob(1, asBytes(sha)).bindBlob(2, asBytes(prints.names));
    CopiesAnswer answer;
    while (rows.step()) {
        GigPlace gig = gigPlaceAt(rows, 0, online);
        // The file may itself be in the library. Only an online gig's path tells where it is now,
        // so offline ones are not tested.
        if (gig.online && namesSameFile(gig.path, file)) {
            continue;
        }
        if (rows.integer(kGigColumnCount) != 0) {
            answer.sameBytes.push_back(std::move(gig));
        } else {
            // Each near copy may wait up to `lockWait` by itself.
            answer.near.push_back(comparedWith(bytes, std::move(gig), lockWait));
        }
    }
    // The rows come by file id, and paths depend on the present mount points, so the order is made
    // here.
    std::sort(answer.sameBytes.begin(), answer.sameBytes.end(),
              [](const GigPlace& a, const GigPlace& b) { return a.path < b.path; });
    std::sort(answer.near.begin(), answer.near.end(),
              [](const NearCopy& a, const NearCopy& b) { return a.gig.path < b.gig.path; });
    return answer;
}

} // namespace relinkor::library
