/*
 * Turns an equalizer or relink request into byte patches for a UPS file and either counts what
 * they would change or writes them. The factories validate their input, so a GlobalEdit they
 * return holds ready-to-write bytes. plan() maps those bytes and the scope to offsets, and
 * summarisePatches() compares the result with the file's current bytes. A preview stops there,
 * while both applyEdit overloads pass a planner to changeInPlace, which calls it on the bytes it
 * has read under its lock. Plan and report therefore describe the same bytes.
 */
#include "core/edit/GlobalEdits.h"

#include "core/edit/LockedUpsFile.h"
#include "core/files/FileAccess.h"
#include "core/format/CommonWords.h"
#include "core/format/PerformanceTable.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"
#include "core/text/FilledIn.h"

#include <set>
#include <stdexcept>

namespace relinkor {

namespace L = layout;
namespace fs = std::filesystem;

namespace {

// Hands the code back so that the factories can check it inside the constructor call: a refused
// code throws before an edit exists.
LinkCode requireWritableLinkCode(LinkCode code) {
    if (!isLinkTarget(code)) {
        throw std::invalid_argument("link code " + std::to_string(code) +
                                    " is not a relink target");
    }
    return code;
}

std::uint8_t byteFor(const EqualizerPositions& positions, EqBand band) {
    // The test has to come first, because the return below dereferences the position.
    if (!positions[band]) {
        throw std::invalid_argument(equalizerBandCaption(band) + " has no setting chosen");
    }
    return equalizerByteOfPosition(band, *positions[band]);
}

/// True when record `record` of `file` has no Disk Link Midi song.
bool hasNoSong(const std::vector<std::uint8_t>& file, std::size_t record) {
    // Only the first byte of the song field decides, passed on as a one-character string.
    const auto first = file[fieldOffset(FieldId::MidiSong, record)];
    return songNameMeansNoSong(std::string(1, static_cast<char>(first)));
}

} // namespace

GlobalEdit GlobalEdit::equalizer(const EqualizerPositions& positions, const EditScope& scope) {
    EqualizerBytes bytes{};
    for (EqBand band : kEqBands) {
        // One band without a setting throws here, so an edit with only some bands filled in is
        // never built.
        bytes[bandIndex(band)] = byteFor(positions, band);
    }
    return GlobalEdit(Kind::Equalizer, 0, bytes, scope);
}

GlobalEdit GlobalEdit::styleRelink(LinkCode newLinkCode, const EditScope& scope) {
    return GlobalEdit(Kind::StyleRelink, requireWritableLinkCode(newLinkCode), {}, scope);
}

GlobalEdit GlobalEdit::midiRelink(LinkCode newLinkCode, const EditScope& scope) {
    return GlobalEdit(Kind::MidiRelink, requireWritableLinkCode(newLinkCode), {}, scope);
}

std::vector<BytePatch> GlobalEdit::plan(const std::vector<std::uint8_t>& file) const {
    // The reads of file[offset] below are unchecked and rely on this size test.
    if (file.size() < L::kMinimumFileSize) {
        throw std::invalid_argument("an edit needs a complete UPS file");
    }
    std::vector<BytePatch> patches;
    switch (kind_) {
    case Kind::Equalizer:
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            if (!scope_.holdsRecord(r)) {
                continue;
            }
            for (const EqBandInfo& band : equalizerBands()) {
                // Patches are planned even where the byte already matches. With 192 records and
                // four bands a full edit plans 768; if a single byte differs, all 768 are written
                // and the report shows 768 written, 1 changed.
                patches.push_back({fieldOffset(band.field, r), eqBytes_[bandIndex(band.band)]});
            }
        }
        break;
    case Kind::StyleRelink:
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            const auto offset = fieldOffset(FieldId::StyleLink, r);
            if (scope_.holdsRecord(r) && file[offset] != link::kInternalStyle) {
                patches.push_back({offset, code_});
            }
        }
        for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
            if (!scope_.holdsEntry(k)) {
                continue;
            }
            // Unlike the record links above, entries are patched whatever they hold now.
            patches.push_back({fieldOffset(FieldId::DiskLinkStyleLink, k), code_});
        }
        break;
    case Kind::MidiRelink:
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            const auto offset = fieldOffset(FieldId::MidiLink, r);
            // Example: a songless record whose link byte is 5 is patched by an edit of everything,
            // but left alone when the scope is selective, even if that scope holds it.
            const bool songlessSkipped = !scope_.isEverything() && hasNoSong(file, r);
            if (scope_.holdsRecord(r) && file[offset] != 0 && !songlessSkipped) {
                patches.push_back({offset, code_});
            }
        }
        break;
    }
    return patches;
}

std::string GlobalEdit::name() const {
    const EditNameWords words = editNameWords(kind_);
    if (scope_.isEverything()) {
        return editWordOf(words.everything);
    }
    return filledIn(editWordOf(words.some),
                    {countedEnglish(memoriesCount(), scope_.recordCount())});
}

const char* GlobalEdit::doneMessage() const {
    switch (kind_) {
    case Kind::Equalizer:
        return editWordOf(EditWord::EqualizerDone);
    case Kind::StyleRelink:
        return editWordOf(EditWord::StylesDone);
    // Leaves the switch for the return below it, which serves this kind and gives the function a
    // result on every path.
    case Kind::MidiRelink:
        break;
    }
    return editWordOf(EditWord::MidisDone);
}

EditNameWords editNameWords(GlobalEdit::Kind kind) {
    switch (kind) {
    case GlobalEdit::Kind::Equalizer:
        return {EditWord::EqualizerName, EditWord::EqualizerNameOf};
    case GlobalEdit::Kind::StyleRelink:
        return {EditWord::StylesName, EditWord::StylesNameOf};
    case GlobalEdit::Kind::MidiRelink:
        break;
    }
    return {EditWord::MidisName, EditWord::MidisNameOf};
}

EditReport summarisePatches(const std::vector<std::uint8_t>& file,
                            const std::vector<BytePatch>& patches) {
    EditReport report;
    // Sets, so that a record or entry with several changed bytes counts once.
    std::set<std::size_t> records;
    std::set<std::size_t> entries;
    const std::size_t recordsStart = L::kFirstRecordOffset;
    // The field offset for the index one past the last entry, used as an exclusive end.
    const std::size_t entriesEnd =
        L::diskLinkStyleField(L::kFirstDiskLinkStyleOffset, L::kDiskLinkStyleCount);
    for (const auto& patch : patches) {
        ++report.bytesWritten;
        // at() throws std::out_of_range for a patch beyond the end of the file.
        if (file.at(patch.offset) == patch.value) {
            continue;
        }
        ++report.bytesChanged;
        if (patch.offset >= recordsStart) {
            // Integer division gives the record index: an offset of recordsStart + kRecordStride
            // is record 1, one byte less is still record 0.
            records.insert((patch.offset - recordsStart) / L::kRecordStride);
        } else if (patch.offset >= L::kFirstDiskLinkStyleOffset && patch.offset < entriesEnd) {
            entries.insert((patch.offset - L::kFirstDiskLinkStyleOffset) / L::kDiskLinkStyleStride);
        }
    }
    report.recordsChanged = records.size();
    report.diskLinkStylesChanged = entries.size();
    return report;
}

EditReport previewEdit(const fs::path& path, const GlobalEdit& edit) {
    const auto bytes = readCheckedUpsFile(path);
    // The counts hold for the bytes read here. A later applyEdit plans again on its own read, so
    // its report can differ if the file changed in between.
    return summarisePatches(bytes, edit.plan(bytes));
}

namespace {

/// The edit `make` gives for the file's bytes as read under the lock, planned
/// and written on those same bytes.
EditOutcome
applyMadeEdit(const fs::path& path,
              const std::function<GlobalEdit(const std::vector<std::uint8_t>& bytes)>& make,
              const EditOptions& options) {
    EditOutcome outcome;
    EditOptions named = options; // the change's name is known once the edit is made
    outcome.change = changeInPlace(
        path,
        [&](const std::vector<std::uint8_t>& bytes) {
            const GlobalEdit edit = make(bytes);
            auto patches = edit.plan(bytes);
            // Filled in while changeInPlace runs. Its return value is assigned to outcome.change
            // alone, so this report survives.
            outcome.report = summarisePatches(bytes, patches);
            // changeInPlace holds `named` by reference and reads the name after planning, so the
            // name set here is the one recorded. Passing it a copy would lose the name.
            named.changeName = edit.name();
            return patches;
        },
        named);
    if (outcome.change.changes.empty()) {
        outcome.report.bytesWritten = 0; // every byte held its value: none was written
    }
    return outcome;
}

} // namespace

EditOutcome applyEdit(const fs::path& path, const GlobalEdit& edit, const EditOptions& options) {
    return applyMadeEdit(
        path, [&](const std::vector<std::uint8_t>&) { return edit; }, options);
}

EditOutcome applyEdit(const fs::path& path, const EditMaker& make, const EditOptions& options) {
    return applyMadeEdit(
        path,
        [&](const std::vector<std::uint8_t>& bytes) {
            // Parsing and `make` both run inside the planner, before the first write, so an
            // exception from either leaves the file as it was.
            return make(parseUpsData(bytes.data(), bytes.size(), displayName(path)));
        },
        options);
}

} // namespace relinkor
