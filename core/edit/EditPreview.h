#pragma once
// What an edit would change in a loaded file, field by field, worked out
// from the edit's own plan over the bytes the load read: the same bytes and
// the same plan as the edit and its dry run.

#include "core/edit/GlobalEdits.h"
#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/format/RecordFields.h"
#include "core/format/UpsData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// The fields an edit writes: the four equalizer bands, the midi and style
/// links of the records, the links of the Disk Link Styles.
const std::vector<FieldId>& editedFields();

/// The field that the byte at `offset` belongs to, if an edit writes it.
std::optional<FieldAddress> editedFieldAt(std::size_t offset);

/// The byte at `offset` in words a user knows: "the style link of A17",
/// "the L-Freq of B11", "the link of Disk Link Style 12"; "byte N" for a
/// byte no edit writes.
std::string editedFieldName(std::size_t offset);

struct EditPreview {
    GlobalEdit::Kind kind;
    /// The fields whose byte changes, in the order the plan writes them; a
    /// byte the plan writes with the value it holds is not among them.
    std::vector<FieldChange> changes;
    /// The counts the edit itself reports (records, Disk Link Styles, bytes).
    EditReport report;
    /// "Styles to ID3 would change 30 memories and 111 Disk Link Styles".
    std::string sentence;
};

/// The fields `patches` would change in `file`.
std::vector<FieldChange> changedFields(const std::vector<std::uint8_t>& file,
                                       const std::vector<BytePatch>& patches);

/// Runs the edit's plan over `fileBytes` (a complete UPS file, as a load
/// keeps it in UpsData::fileBytes) and describes what it would change.
EditPreview previewChanges(const std::vector<std::uint8_t>& fileBytes, const GlobalEdit& edit);

/// "Styles to ID3 would change 30 memories and 111 Disk Link Styles",
/// "Midi's to ID3 would change 12 memories", "Equalizer would change 190 memories".
std::string previewSentence(const GlobalEdit& edit, const EditReport& report);

/// What the main window has chosen for the next edit.
struct EditChoices {
    LinkCode newLinkCode = link::kFloppy;
    EqualizerPositions equalizer; // a band without a setting offers no equalizer edit
};

/// The edits the main window's buttons would run on this load with these
/// choices, in the order "Styles", "Midi's", "Equalizer": the style relink
/// when a style is counted, the midi relink when a song is counted, the
/// equalizer edit when all four lists have a setting.
std::vector<GlobalEdit> offeredEdits(const LinkStatistics& statistics, const EditChoices& choices);

/// previewChanges of every offered edit on a loaded file.
std::vector<EditPreview> previewOfferedEdits(const UpsData& data, const EditChoices& choices);

} // namespace relinkor
