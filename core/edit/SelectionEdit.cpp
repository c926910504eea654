#include "core/edit/SelectionEdit.h"

#include "core/edit/ChangeListing.h"
#include "core/format/Equalizer.h"

namespace relinkor {

namespace {

std::string selectedMemories(std::size_t count) {
    if (count == 0) {
        return "the selected memories";
    }
    return std::to_string(count) + (count == 1 ? " selected memory" : " selected memories");
}

/// "the 12 selected memories", "the selected memory".
std::string theSelected(std::size_t count) {
    if (count == 1) {
        return "the selected memory";
    }
    return count == 0 ? "the selected memories"
                      : "the " + std::to_string(count) + " selected memories";
}

/// "400Hz / 3db / 6kHz / -2db"; empty while a band has no setting.
std::string equalizerText(const EqualizerPositions& positions) {
    if (!positions.complete()) {
        return {};
    }
    std::string text;
    for (EqBand band : kEqBands) {
        text += (text.empty() ? "" : " / ") +
                equalizerEntries(band)[static_cast<std::size_t>(*positions[band])];
    }
    return text;
}

/// "9 of them", "none of them", "it", "nothing".
std::string changedOfSelected(std::size_t changed, std::size_t selected) {
    if (selected == 1) {
        return changed == 0 ? "nothing" : "it";
    }
    return changed == 0 ? "none of them" : std::to_string(changed) + " of them";
}

} // namespace

std::optional<GlobalEdit> selectionEdit(GlobalEdit::Kind kind, const EditChoices& choices,
                                        const RecordSet& records) {
    if (records.none()) {
        return std::nullopt;
    }
    const EditScope scope = EditScope::of(records);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return GlobalEdit::styleRelink(choices.newLinkCode, scope);
    case GlobalEdit::Kind::MidiRelink:
        return GlobalEdit::midiRelink(choices.newLinkCode, scope);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    if (!choices.equalizer.complete()) {
        return std::nullopt;
    }
    return GlobalEdit::equalizer(choices.equalizer, scope);
}

RecordSet recordsLinkedTo(const PerformanceTable& table, ScopedLink link, LinkCode code) {
    ScopeFilter filter;
    filter.linkedTo = {code};
    RecordSet records = matchingRecords(filter, table, link);
    if (link == ScopedLink::Midi) {
        for (std::size_t r = 0; r < records.size(); ++r) {
            if (table.midiLinks[r] == 0 || songNameMeansNoSong(table.songNames[r])) {
                records.reset(r);
            }
        }
    }
    return records;
}

std::string selectionActionCaption(GlobalEdit::Kind kind, const EditChoices& choices,
                                   std::size_t count) {
    const std::string target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return "Relink styles of " + selectedMemories(count) + " to " + target;
    case GlobalEdit::Kind::MidiRelink:
        return "Relink midis of " + selectedMemories(count) + " to " + target;
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    const std::string settings = equalizerText(choices.equalizer);
    return "Give " + selectedMemories(count) + " the equalizer" +
           (settings.empty() ? "..." : " " + settings);
}

std::string selectionPreviewCaption(GlobalEdit::Kind kind, const EditChoices& choices,
                                    std::size_t count) {
    const std::string the = theSelected(count);
    const std::string target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return "Styles of " + the + " to " + target;
    case GlobalEdit::Kind::MidiRelink:
        return "Midi's of " + the + " to " + target;
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return "Equalizer of " + the;
}

std::string selectionPreviewSentence(const GlobalEdit& edit, const EditReport& report) {
    const std::size_t selected = edit.scope().recordCount();
    EditChoices choices;
    choices.newLinkCode =
        edit.kind() == GlobalEdit::Kind::Equalizer ? link::kFloppy : edit.newLinkCode();
    return selectionPreviewCaption(edit.kind(), choices, selected) + " would change " +
           changedOfSelected(report.recordsChanged, selected);
}

SelectionQuestion selectionQuestion(const GlobalEdit& edit, const EditChoices& choices,
                                    const EditPreview& preview) {
    const std::size_t selected = edit.scope().recordCount();
    SelectionQuestion question;
    question.text = selectionActionCaption(edit.kind(), choices, selected) + "?\n\n";
    if (preview.changes.empty()) {
        question.text += selected == 1 ? "It already holds this: nothing would change."
                                       : "They all hold this already: nothing would change.";
        return question;
    }
    const std::size_t changed = preview.report.recordsChanged;
    question.text +=
        "This changes " + std::to_string(changed) + (changed == 1 ? " memory:" : " memories:");
    const std::vector<std::string> lines = changeListing(preview.changes);
    for (std::size_t i = 0; i < lines.size() && i < kQuestionLines; ++i) {
        question.text += "\n" + lines[i];
    }
    if (lines.size() > kQuestionLines) {
        question.text += "\n... and " + std::to_string(lines.size() - kQuestionLines) +
                         " more, listed in the details.";
        for (const std::string& line : lines) {
            question.details += (question.details.empty() ? "" : "\n") + line;
        }
    }
    return question;
}

} // namespace relinkor
