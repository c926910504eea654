/*
 * Copies chosen links and equalizer bytes from a source file B into a file A. Planner compares the
 * two byte by byte within the request's scope, and sorts each difference into a patch or a skip
 * with its reason. planTakeOver does this on bytes in memory and writes nothing. takeOver reads B
 * from disk, then lets changeInPlace call the planner on A's bytes and apply the patches it
 * returns.
 */
#include "core/edit/TakeOver.h"

#include "core/edit/EditPreview.h"
#include "core/files/FileAccess.h"
#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/view/CountedText.h"
#include "core/view/FieldText.h"

#include <set>
#include <stdexcept>

namespace relinkor {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds references to both files' bytes and to the request, so these must outlive it. Use one
// Planner for one plan: plan() moves the result out.
class Planner {
public:
    Planner(const Bytes& a, const Bytes& b, const TakeOverRequest& request)
        : a_(a), b_(b), request_(request) {}

    TakeOverPlan plan() {
        const TakeOverFields& fields = request_.fields;
        for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
            if (!request_.scope.holdsRecord(r)) {
                continue;
            }
            if (fields.styles) {
                // The fourth argument is the value in A that blocks the copy: a record of A on an
                // internal style keeps it, whatever B holds.
                link(FieldId::StyleLink, r, FieldId::Style, link::kInternalStyle,
                     SkipReason::InternalStyle);
            }
            if (fields.midis) {
                link(FieldId::MidiLink, r, FieldId::MidiSong, 0, SkipReason::NoSong);
            }
            if (fields.equalizer) {
                // Bands are judged one by one, so a record can get some of B's bands while others
                // are skipped.
                for (const EqBandInfo& band : equalizerBands()) {
                    equalizerBand(band, r);
                }
            }
        }
        // The field switch is part of the loop condition, so the loop does not start when Disk
        // Link Styles were not asked for.
        for (std::size_t k = 0; fields.diskLinkStyles && k < layout::kDiskLinkStyleCount; ++k) {
            if (request_.scope.holdsEntry(k)) {
                // With std::nullopt no value of A is left alone, so the reason passed here is not
                // used.
                link(FieldId::DiskLinkStyleLink, k, FieldId::DiskLinkStyleName, std::nullopt,
                     SkipReason::InternalStyle);
            }
        }
        return std::move(plan_);
    }

private:
    std::uint8_t byteA(FieldId id, std::size_t index) const { return a_[fieldOffset(id, index)]; }
    std::uint8_t byteB(FieldId id, std::size_t index) const { return b_[fieldOffset(id, index)]; }

    /// A link: taken where A's is not `leftAlone` (a relink does not touch
    /// it), B's is a target and, unless asked, both name the same style or song.
    void link(FieldId id, std::size_t index, FieldId name, std::optional<std::uint8_t> leftAlone,
              SkipReason leftAloneReason) {
        const std::uint8_t from = byteA(id, index);
        const std::uint8_t to = byteB(id, index);
        // Equal bytes are neither a patch nor a skip, so the skipped list holds real differences
        // only.
        if (from == to) {
            return;
        }
        // The first test that applies gives the single reason. A midi link of 0 in A is reported
        // as NoSong even if B's byte is no target either, and evenIfNamesDiffer lifts only the
        // name test.
        if (leftAlone && from == *leftAlone) {
            skip(id, index, leftAloneReason);
        } else if (!isLinkTarget(to)) {
            skip(id, index, SkipReason::NotWritable);
        } else if (!request_.evenIfNamesDiffer &&
                   storedFieldText(a_, name, index) != storedFieldText(b_, name, index)) {
            skip(id, index, SkipReason::NamesDiffer);
        } else {
            // The same offset serves both files: B's byte is written where A holds the same field.
            plan_.patches.push_back({fieldOffset(id, index), to});
        }
    }

    /// A band: taken where B's byte is one of the band's entries.
    void equalizerBand(const EqBandInfo& band, std::size_t record) {
        const std::uint8_t to = byteB(band.field, record);
        if (byteA(band.field, record) == to) {
            return;
        }
        if (!equalizerPositionOfByte(band.band, to)) {
            skip(band.field, record, SkipReason::NotWritable);
            return;
        }
        plan_.patches.push_back({fieldOffset(band.field, record), to});
    }

    void skip(FieldId id, std::size_t index, SkipReason reason) {
        plan_.skipped.push_back({{id, index}, reason});
    }

    const Bytes& a_;
    const Bytes& b_;
    const TakeOverRequest& request_;
    TakeOverPlan plan_;
};

} // namespace

TakeOverPlan planTakeOver(const Bytes& a, const Bytes& b, const TakeOverRequest& request) {
    // byteA and byteB index without a bounds check, so both files must have the full minimum
    // length before planning starts.
    if (a.size() < layout::kMinimumFileSize || b.size() < layout::kMinimumFileSize) {
        throw std::invalid_argument("a take-over needs two complete UPS files");
    }
    return Planner(a, b, request).plan();
}

TakeOverOutcome takeOver(const std::filesystem::path& path, const std::filesystem::path& source,
                         const Bytes& comparedSource, const TakeOverRequest& request,
                         const EditOptions& options) {
    const Bytes b = readWholeUpsFile(source, options.lockWait);
    // Makes sure B still holds the bytes the caller compared. An empty `comparedSource` turns the
    // check off. It runs before A is touched, hence Written::Nothing.
    if (!comparedSource.empty() && b != comparedSource) {
        throw UpsError(ErrorId::SourceChanged, {displayName(source), {}, {}}, Written::Nothing);
    }
    TakeOverOutcome outcome;
    outcome.change = changeInPlace(
        path,
        [&](const Bytes& a) {
            // Planned from the bytes that changeInPlace hands in, not from an earlier reading of
            // A. The plan and its fields are stored in `outcome` on the way, so the caller also
            // learns what was skipped.
            outcome.plan = planTakeOver(a, b, request);
            outcome.fields = changedFields(a, outcome.plan.patches);
            return outcome.plan.patches;
        },
        options);
    return outcome;
}

} // namespace relinkor
