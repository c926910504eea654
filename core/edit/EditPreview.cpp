/*
 * Describes an edit without writing anything: the edit's plan gives byte patches, changedFields
 * turns them into field changes, and previewSentence words the counts of the report. The main
 * window's choices become edits in offeredEdits, and previewOfferedEdits runs each of them through
 * the same path.
 */
#include "core/edit/EditPreview.h"

#include "core/format/CommonWords.h"
#include "core/format/FieldWords.h"
#include "core/format/UpsLayout.h"
#include "core/text/FilledIn.h"
#include "core/view/FieldText.h"

#include <stdexcept>

namespace relinkor {

// This list decides what counts as an edited field: an edit that writes a new field needs it here,
// or changedFields throws for its bytes.
const std::vector<FieldId>& editedFields() {
    static const std::vector<FieldId> fields{
        FieldId::LowFreq,  FieldId::LowGain,   FieldId::HighFreq,          FieldId::HighGain,
        FieldId::MidiLink, FieldId::StyleLink, FieldId::DiskLinkStyleLink,
    };
    return fields;
}

std::optional<FieldAddress> editedFieldAt(std::size_t offset) {
    return fieldAt(offset, editedFields());
}

std::string editedFieldName(std::size_t offset) {
    const auto address = editedFieldAt(offset);
    if (!address) {
        return filledIn(fieldWordOf(FieldWord::ByteAt), {std::to_string(offset)});
    }
    return filledIn(fieldWordOf(FieldWord::FieldOf),
                    {std::string(fieldRow(address->field).phrase), holderText(*address)});
}

std::vector<FieldChange> changedFields(const std::vector<std::uint8_t>& file,
                                       const std::vector<BytePatch>& patches) {
    std::vector<FieldChange> changes;
    for (const BytePatch& patch : patches) {
        // The old value comes from the untouched file, not from earlier patches. An offset past
        // the end throws std::out_of_range.
        const std::uint8_t old = file.at(patch.offset);
        // Tested before the field is looked up, so a patch that changes nothing is skipped
        // wherever it lies.
        if (old == patch.value) {
            continue;
        }
        const auto address = editedFieldAt(patch.offset);
        if (!address) {
            throw std::logic_error("an edit writes offset " + std::to_string(patch.offset) +
                                   ", which holds no field an edit may write");
        }
        changes.push_back({*address, old, patch.value});
    }
    return changes;
}

std::string previewSentence(const GlobalEdit& edit, const EditReport& report) {
    const std::string memories = countedEnglish(memoriesCount(), report.recordsChanged);
    const std::string target = linkCodeText(edit.newLinkCode());
    switch (edit.kind()) {
    case GlobalEdit::Kind::StyleRelink:
        return filledIn(editWordOf(EditWord::StylesPreview),
                        {target, memories,
                         countedEnglish(diskLinkStylesCount(), report.diskLinkStylesChanged)});
    case GlobalEdit::Kind::MidiRelink:
        return filledIn(editWordOf(EditWord::MidisPreview), {target, memories});
    case GlobalEdit::Kind::Equalizer:
        // Leaves the switch for the return below it, which words the equalizer's sentence; it
        // names no drive.
        break;
    }
    return filledIn(editWordOf(EditWord::EqualizerPreview), {memories});
}

EditPreview previewChanges(const std::vector<std::uint8_t>& fileBytes, const GlobalEdit& edit) {
    const auto patches = edit.plan(fileBytes);
    EditPreview preview{
        edit.kind(), changedFields(fileBytes, patches), summarisePatches(fileBytes, patches), {}};
    // Filled in last, because it is worded from the report stored just above.
    preview.sentence = previewSentence(edit, preview.report);
    return preview;
}

std::vector<GlobalEdit> offeredEdits(const LinkStatistics& statistics, const EditChoices& choices) {
    std::vector<GlobalEdit> edits;
    // Asks only whether a style is counted, not whether its link differs, so an offered edit may
    // turn out to change nothing.
    if (statistics.styles.count > 0) {
        edits.push_back(GlobalEdit::styleRelink(choices.newLinkCode));
    }
    if (statistics.midis.count > 0) {
        edits.push_back(GlobalEdit::midiRelink(choices.newLinkCode));
    }
    if (choices.equalizer.complete()) {
        edits.push_back(GlobalEdit::equalizer(choices.equalizer));
    }
    return edits;
}

std::vector<EditPreview> previewOfferedEdits(const UpsData& data, const EditChoices& choices) {
    std::vector<EditPreview> previews;
    // Each edit is previewed against the bytes as loaded, not on top of the edits before it.
    for (const GlobalEdit& edit : offeredEdits(data.statistics, choices)) {
        previews.push_back(previewChanges(data.fileBytes, edit));
    }
    return previews;
}

} // namespace relinkor
