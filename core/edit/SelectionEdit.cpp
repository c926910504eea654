/*
 * Builds edits limited to the selected records, and the English that describes them. selectionEdit
 * makes the GlobalEdit; the caption functions word it from the kind, the choices and a count. The
 * preview sentence and the question take that count from the edit's own scope and build on those
 * captions. Wording comes from the EditWord and EditCount tables through word and counted, which
 * fill in the values.
 */
#include "core/edit/SelectionEdit.h"

#include "core/edit/ChangeListing.h"
#include "core/edit/EditWords.h"
#include "core/format/Equalizer.h"
#include "core/text/FilledIn.h"

namespace relinkor {

namespace {

std::string word(EditWord word, const std::vector<std::string>& values = {}) {
    return filledIn(editWordOf(word), values);
}

std::string counted(EditCount count, std::size_t number) {
    return countedEnglish(editCountOf(count), number);
}

/// "12 selected memories", "the selected memories" for none.
std::string selectedMemories(std::size_t count) {
    return count == 0 ? word(EditWord::NoneSelected) : counted(EditCount::SelectedMemories, count);
}

/// "the 12 selected memories", "the selected memory".
std::string theSelected(std::size_t count) {
    return count == 0 ? word(EditWord::NoneSelected) : counted(EditCount::TheSelected, count);
}

/// "400Hz / 3db / 6kHz / -2db"; empty while a band has no setting.
std::string equalizerText(const EqualizerPositions& positions) {
    // The loop below dereferences the position of each band, so an incomplete setting has to leave
    // here. Callers read the empty result as "not set".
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
    // A single memory gets its own words, because "1 of them" would not fit a selection of one.
    if (selected == 1) {
        return word(changed == 0 ? EditWord::ChangedNothing : EditWord::ChangedIt);
    }
    return changed == 0 ? word(EditWord::ChangedNoneOfThem) : counted(EditCount::OfThem, changed);
}

} // namespace

std::optional<GlobalEdit> selectionEdit(GlobalEdit::Kind kind, const EditChoices& choices,
                                        const RecordSet& records) {
    // Stops before a scope is made, so an empty selection gives no edit at all.
    if (records.none()) {
        return std::nullopt;
    }
    const EditScope scope = EditScope::of(records);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return GlobalEdit::styleRelink(choices.newLinkCode, scope);
    case GlobalEdit::Kind::MidiRelink:
        return GlobalEdit::midiRelink(choices.newLinkCode, scope);
    // Leaves the switch for the code below it, where the settings are checked first; the caption
    // functions handle this kind the same way.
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
    // Matching by link code alone would also return records that a midi relink leaves alone. Those
    // with link 0 or a name that means no song are taken out, so asking for midi code 0 gives an
    // empty set.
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
        return word(EditWord::RelinkStylesOf, {selectedMemories(count), target});
    case GlobalEdit::Kind::MidiRelink:
        return word(EditWord::RelinkMidisOf, {selectedMemories(count), target});
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    const std::string settings = equalizerText(choices.equalizer);
    // With a band still open the caption falls back to wording without settings, so the action can
    // be named before it can be carried out.
    if (settings.empty()) {
        return word(EditWord::GiveEqualizerUnset, {selectedMemories(count)});
    }
    return word(EditWord::GiveEqualizer, {selectedMemories(count), settings});
}

std::string selectionPreviewCaption(GlobalEdit::Kind kind, const EditChoices& choices,
                                    std::size_t count) {
    const std::string the = theSelected(count);
    const std::string target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return word(EditWord::StylesOfSelected, {the, target});
    case GlobalEdit::Kind::MidiRelink:
        return word(EditWord::MidisOfSelected, {the, target});
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return word(EditWord::EqualizerOfSelected, {the});
}

std::string selectionPreviewSentence(const GlobalEdit& edit, const EditReport& report) {
    const std::size_t selected = edit.scope().recordCount();
    EditChoices choices;
    // The equalizer caption shows no target, so kFloppy merely fills the field there;
    // newLinkCode() is asked of relinks only.
    choices.newLinkCode =
        edit.kind() == GlobalEdit::Kind::Equalizer ? link::kFloppy : edit.newLinkCode();
    return word(EditWord::WouldChange, {selectionPreviewCaption(edit.kind(), choices, selected),
                                        changedOfSelected(report.recordsChanged, selected)});
}

SelectionQuestion selectionQuestion(const GlobalEdit& edit, const EditChoices& choices,
                                    const EditPreview& preview) {
    const std::size_t selected = edit.scope().recordCount();
    SelectionQuestion question;
    question.text =
        word(EditWord::Question, {selectionActionCaption(edit.kind(), choices, selected)}) + "\n\n";
    // With nothing to change, the text says that the memory or memories already hold the values,
    // and `details` stays empty.
    if (preview.changes.empty()) {
        question.text += word(selected == 1 ? EditWord::AlreadyHoldsIt : EditWord::AllHoldIt);
        return question;
    }
    question.text += counted(EditCount::ThisChanges, preview.report.recordsChanged);
    const std::vector<std::string> lines = changeListing(preview.changes);
    // With 13 lines the text shows the first 10 and then "3 more", and `details` repeats all 13
    // from the start. With exactly 10, the text holds them all and `details` stays empty.
    for (std::size_t i = 0; i < lines.size() && i < kQuestionLines; ++i) {
        question.text += "\n" + lines[i];
    }
    if (lines.size() > kQuestionLines) {
        question.text += "\n" + counted(EditCount::AndMore, lines.size() - kQuestionLines);
        for (const std::string& line : lines) {
            question.details += (question.details.empty() ? "" : "\n") + line;
        }
    }
    return question;
}

} // namespace relinkor
