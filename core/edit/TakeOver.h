#pragma once
// A take-over: chosen records of file A get chosen fields of file B. Only the
// one-byte fields the edits already write are taken over (the style and
// midi links, the four equalizer bands, the Disk Link Style links), under
// the relinks' rules; names and tempos are compared but never written, since
// the format does not define their padding, characters or range.

#include "core/edit/BytePatch.h"
#include "core/edit/EditScope.h"
#include "core/edit/InPlaceChange.h"
#include "core/format/RecordFields.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace relinkor {

/// The groups of fields a take-over may take.
struct TakeOverFields {
    bool styles = true;         // the style link
    bool midis = true;          // the midi link
    bool equalizer = true;      // the four bands
    bool diskLinkStyles = true; // the Disk Link Style links
};

/// What to take over, from where.
struct TakeOverRequest {
    TakeOverFields fields;
    EditScope scope = EditScope::everything(); // the records and entries of A to write
    bool evenIfNamesDiffer = false; // take a link also where the two name other styles or songs
    std::string sourceName;         // B's name, for the change's name in Undo
};

/// Why a differing field was not taken over.
enum class SkipReason {
    NamesDiffer,   // the two memories (entries) name other styles or songs
    InternalStyle, // A's style is internal (254): a relink leaves it alone
    NoSong,        // A's midi link is 0: a relink leaves it alone
    NotWritable    // B's byte is none a relink or an equalizer edit writes
};

struct TakeOverSkip {
    FieldAddress address;
    SkipReason reason;
};

struct TakeOverPlan {
    std::vector<BytePatch> patches; // record by record, then entry by entry; each changes a byte
    std::vector<TakeOverSkip> skipped;
};

/// The bytes that give A (`a`) the fields of B (`b`) the request chooses,
/// within its scope, and the differing fields it leaves. Both are at least a
/// complete UPS file.
TakeOverPlan planTakeOver(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                          const TakeOverRequest& request);

struct TakeOverOutcome {
    TakeOverPlan plan;               // as planned on A under the lock
    std::vector<FieldChange> fields; // the fields it changed, with A's value and B's
    ChangeResult change;
};

/// Reads B (`source`) again, under its shared lock (waiting at most the
/// options' lockWait for an edit of it), and refuses, writing nothing, when it no longer
/// holds `comparedSource` (the bytes the compare saw; empty: no such check),
/// with UpsError (SourceChanged); then takes the request's fields over into
/// A (`path`) through changeInPlace, planned on A as its lock finds it.
/// Throws UpsError as changeInPlace, and for B as a load does.
TakeOverOutcome takeOver(const std::filesystem::path& path, const std::filesystem::path& source,
                         const std::vector<std::uint8_t>& comparedSource,
                         const TakeOverRequest& request, const EditOptions& options = {});

} // namespace relinkor
