#include "core/edit/EditPreview.h"

#include "core/view/GroupLabels.h"
#include "core/format/UpsLayout.h"

#include <stdexcept>

namespace relinkor {

namespace L = layout;

namespace {

struct RecordField {
    std::size_t recordZeroOffset;
    EditedField field;
};

constexpr RecordField kRecordFields[] = {
    {L::kLowFreqOffset, EditedField::LowFreq},   {L::kLowGainOffset, EditedField::LowGain},
    {L::kHighFreqOffset, EditedField::HighFreq}, {L::kHighGainOffset, EditedField::HighGain},
    {L::kMidiLinkOffset, EditedField::MidiLink}, {L::kStyleLinkOffset, EditedField::StyleLink},
};

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::optional<FieldAddress> editedFieldAt(std::size_t offset) {
    const std::size_t firstEntry = L::kDiskLinkStyleLinkOffset;
    const std::size_t entriesEnd = L::diskLinkStyleField(firstEntry, L::kDiskLinkStyleCount);
    if (offset >= firstEntry && offset < entriesEnd &&
        (offset - firstEntry) % L::kDiskLinkStyleStride == 0) {
        return FieldAddress{EditedField::DiskLinkStyleLink,
                            (offset - firstEntry) / L::kDiskLinkStyleStride};
    }
    for (const RecordField& known : kRecordFields) {
        if (offset < known.recordZeroOffset) {
            continue;
        }
        const std::size_t distance = offset - known.recordZeroOffset;
        const std::size_t record = distance / L::kRecordStride;
        if (distance % L::kRecordStride == 0 && record < L::kRecordCount) {
            return FieldAddress{known.field, record};
        }
    }
    return std::nullopt;
}

std::string editedFieldName(std::size_t offset) {
    const auto address = editedFieldAt(offset);
    if (!address) {
        return "byte " + std::to_string(offset);
    }
    if (address->field == EditedField::DiskLinkStyleLink) {
        return "the link of Disk Link Style " + std::to_string(address->index + 1);
    }
    std::string field;
    switch (address->field) {
    case EditedField::LowFreq:
        field = equalizerBandCaption(EqBand::LowFreq);
        break;
    case EditedField::LowGain:
        field = equalizerBandCaption(EqBand::LowGain);
        break;
    case EditedField::HighFreq:
        field = equalizerBandCaption(EqBand::HighFreq);
        break;
    case EditedField::HighGain:
        field = equalizerBandCaption(EqBand::HighGain);
        break;
    case EditedField::MidiLink:
        field = "midi link";
        break;
    case EditedField::StyleLink:
    case EditedField::DiskLinkStyleLink:
        field = "style link";
        break;
    }
    return "the " + field + " of " + groupLabels().at(address->index);
}

std::vector<FieldChange> changedFields(const std::vector<std::uint8_t>& file,
                                       const std::vector<BytePatch>& patches) {
    std::vector<FieldChange> changes;
    for (const BytePatch& patch : patches) {
        const std::uint8_t old = file.at(patch.offset);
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
    const std::string memories = counted(report.recordsChanged, "memory", "memories");
    switch (edit.kind()) {
    case GlobalEdit::Kind::StyleRelink:
        return "Styles to " + linkCodeText(edit.newLinkCode()) + " would change " + memories +
               " and " +
               counted(report.diskLinkStylesChanged, "Disk Link Style", "Disk Link Styles");
    case GlobalEdit::Kind::MidiRelink:
        return "Midi's to " + linkCodeText(edit.newLinkCode()) + " would change " + memories;
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return "Equalizer would change " + memories;
}

EditPreview previewChanges(const std::vector<std::uint8_t>& fileBytes, const GlobalEdit& edit) {
    const auto patches = edit.plan(fileBytes);
    EditPreview preview{
        edit.kind(), changedFields(fileBytes, patches), summarisePatches(fileBytes, patches), {}};
    preview.sentence = previewSentence(edit, preview.report);
    return preview;
}

std::vector<GlobalEdit> offeredEdits(const LinkStatistics& statistics, const EditChoices& choices) {
    std::vector<GlobalEdit> edits;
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
    for (const GlobalEdit& edit : offeredEdits(data.statistics, choices)) {
        previews.push_back(previewChanges(data.fileBytes, edit));
    }
    return previews;
}

} // namespace relinkor
