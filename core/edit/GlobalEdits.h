#pragma once
// The three edits that change a UPS file in place: for all 192 records at
// once, as the main window's buttons make them, or for a chosen scope.

#include "core/edit/BytePatch.h"
#include "core/edit/EditScope.h"
#include "core/edit/EditWords.h"
#include "core/edit/InPlaceChange.h"
#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/format/UpsData.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace relinkor {

class GlobalEdit {
public:
    enum class Kind { Equalizer, StyleRelink, MidiRelink };

    /// Every record of the scope gets these list positions; all four must be
    /// set and valid.
    static GlobalEdit equalizer(const EqualizerPositions& positions,
                                const EditScope& scope = EditScope::everything());
    /// Every style link of the scope's records that is not 254, and the links
    /// of the scope's Disk Link Style entries (all 111 for everything()).
    static GlobalEdit styleRelink(LinkCode newLinkCode,
                                  const EditScope& scope = EditScope::everything());
    /// Every midi link of the scope's records that is not 0. A selective
    /// scope also leaves alone the records whose song name marks them as
    /// having no song, whatever their midi link byte holds.
    static GlobalEdit midiRelink(LinkCode newLinkCode,
                                 const EditScope& scope = EditScope::everything());

    Kind kind() const { return kind_; }
    /// The code a relink writes (0 for the equalizer edit).
    LinkCode newLinkCode() const { return code_; }
    const EditScope& scope() const { return scope_; }
    /// The same edit over `scope`.
    GlobalEdit inScope(const EditScope& scope) const {
        return GlobalEdit(kind_, code_, eqBytes_, scope);
    }

    /// The bytes this edit writes into a file whose bytes are `file` (a
    /// complete UPS file), in the order they are written: record by record,
    /// then entry by entry.
    std::vector<BytePatch> plan(const std::vector<std::uint8_t>& file) const;

    /// The message the program shows once the edit is done.
    const char* doneMessage() const;
    /// What follows doneMessage when every byte already held its value.
    static constexpr const char* kNothingNeeded = editWordOf(EditWord::NothingNeeded);

    /// The edit's name in Undo and Redo: "Styles relink", "Midi's relink",
    /// "Equalizer"; for a selective scope with the number of its memories,
    /// "Styles relink of 12 memories", "Equalizer of 1 memory".
    std::string name() const;

private:
    GlobalEdit(Kind kind, LinkCode code, EqualizerBytes eqBytes, const EditScope& scope)
        : kind_(kind), code_(code), eqBytes_(eqBytes), scope_(scope) {}
    Kind kind_;
    LinkCode code_;
    EqualizerBytes eqBytes_;
    EditScope scope_;
};

/// The words of an edit's name: of the edit of every memory ("Styles
/// relink"), and of some of them ("Styles relink of %1", its memories).
struct EditNameWords {
    EditWord everything;
    EditWord some;
};
EditNameWords editNameWords(GlobalEdit::Kind kind);

/// What an edit wrote, or would write.
struct EditReport {
    std::size_t bytesWritten = 0;          // every byte the edit writes (none when none changes)
    std::size_t bytesChanged = 0;          // of those, bytes whose value changes
    std::size_t recordsChanged = 0;        // performance records with a changed byte
    std::size_t diskLinkStylesChanged = 0; // Disk Link Style entries with a changed byte
};

/// Counts what `patches` would change in `file`.
EditReport summarisePatches(const std::vector<std::uint8_t>& file,
                            const std::vector<BytePatch>& patches);

/// Checks the file and reports what the edit would change; writes nothing.
/// Throws UpsError.
EditReport previewEdit(const std::filesystem::path& path, const GlobalEdit& edit);

/// What an edit did: its counts, the bytes it replaced and its backup.
struct EditOutcome {
    EditReport report;
    ChangeResult change;
};

/// Locks the file against other edits, checks that it is still a complete
/// UPS file, saves it whole into options.backups (when set), writes the
/// edit's bytes in place, flushes them to the device, checks that the path
/// still names the file it wrote, whole, and closes it (changeInPlace).
/// Nothing is written when a check before the writes fails. Throws
/// UpsError: kind Busy when another program held the file for the whole
/// wait, NoBackup when the copy cannot be saved, PartlyWritten when a write
/// failed after others had succeeded, ChangedDuringEdit when the file was
/// replaced or cut short meanwhile.
EditOutcome applyEdit(const std::filesystem::path& path, const GlobalEdit& edit,
                      const EditOptions& options = {});

/// Makes an edit from what the file holds (for instance an equalizer edit
/// that keeps the bands it is not given as record 0 holds them). May throw
/// to write nothing.
using EditMaker = std::function<GlobalEdit(const UpsData& file)>;

/// applyEdit for an edit that depends on what the file holds: `make` is given
/// the file as read under the lock, just before the edit is planned on the
/// same bytes, so that what another program changed until then is what the
/// edit starts from (edits of one file at once then leave a serial order).
EditOutcome applyEdit(const std::filesystem::path& path, const EditMaker& make,
                      const EditOptions& options = {});

} // namespace relinkor
