// The edits' facts in the user's language: the core's own words
// (core/edit/EditWords), translated in their context and filled in.

#include "ui/translation/EditTexts.h"

#include "core/edit/EditWords.h"
#include "core/format/CommonWords.h"
#include "core/format/Equalizer.h"
#include "core/history/Restore.h"
#include "core/text/FilledIn.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <optional>
#include <string_view>

namespace relinkor::ui {

namespace {

QString translated(EditWord word) {
    return QCoreApplication::translate(kEditContext, editWordOf(word));
}

QString counted(EditCount count, std::size_t number) {
    return countedText(kEditContext, editCountOf(count), number);
}

/// "12 memories", "1 memory".
QString memories(std::size_t count) {
    return countedText(kWordsContext, memoriesCount(), count);
}

/// "12 selected memories", "the selected memories" for none.
QString selectedMemories(std::size_t count) {
    // With nothing selected the text names no number rather than "0".
    return count == 0 ? translated(EditWord::NoneSelected)
                      : counted(EditCount::SelectedMemories, count);
}

/// "the 12 selected memories", "the selected memory".
QString theSelected(std::size_t count) {
    return count == 0 ? translated(EditWord::NoneSelected) : counted(EditCount::TheSelected, count);
}

/// "400Hz / 3db / 6kHz / -2db"; empty while a band has no setting.
QString equalizerText(const EqualizerPositions& positions) {
    // Each position is dereferenced below, so a band without a setting must end it here.
    // selectionActionText takes the empty text to mean that the settings are not complete.
    if (!positions.complete()) {
        return {};
    }
    QStringList values;
    for (EqBand band : kEqBands) {
        // A position is an index into that band's own table of entries.
        values << QString::fromStdString(
            equalizerEntries(band)[static_cast<std::size_t>(*positions[band])]);
    }
    return values.join(QStringLiteral(" / "));
}

/// "9 of them", "none of them", "it", "nothing".
QString changedOfSelected(std::size_t changed, std::size_t selected) {
    // With one memory selected a number would say nothing, so the answer is "it" or "nothing": 1
    // of 1 gives "it", 9 of 12 gives "9 of them".
    if (selected == 1) {
        return translated(changed == 0 ? EditWord::ChangedNothing : EditWord::ChangedIt);
    }
    return changed == 0 ? translated(EditWord::ChangedNoneOfThem)
                        : counted(EditCount::OfThem, changed);
}

/// "Styles relink", or "Styles relink of 12 memories" for `count` of them.
QString editNameOf(GlobalEdit::Kind kind, std::optional<std::size_t> count) {
    const EditNameWords words = editNameWords(kind);
    // No count means the edit covers everything; a count of 0 still takes the text for some
    // memories.
    if (!count) {
        return translated(words.everything);
    }
    return translated(words.some).arg(memories(*count));
}

/// The count of memories of `name` when it is the core's English name of an
/// edit of `kind` of some memories ("Styles relink of 12 memories").
std::optional<std::size_t> memoriesNamed(GlobalEdit::Kind kind, const std::string& name) {
    const std::string_view some = editWordOf(editNameWords(kind).some);
    // The English template up to its marker: "Styles relink of %1" gives "Styles relink of ".
    const std::string_view prefix = some.substr(0, some.find("%1"));
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    std::size_t count = 0;
    const char* first = name.data() + prefix.size();
    // from_chars reads digits regardless of locale and stops at the first other character, leaving
    // `end` there.
    const auto [end, failure] = std::from_chars(first, name.data() + name.size(), count);
    // Parsing the number alone would accept too much, so the whole English name is built again and
    // compared. "Styles relink of 12 memories" gives 12; "Styles relink of 012 memories" also
    // parses as 12 but does not match, and neither does a name with text after the noun.
    if (failure != std::errc() || end == first ||
        name != filledIn(some, {countedEnglish(memoriesCount(), count)})) {
        return std::nullopt;
    }
    return count;
}

} // namespace

QString editName(const GlobalEdit& edit) {
    return editNameOf(edit.kind(), edit.scope().isEverything()
                                       ? std::nullopt
                                       : std::optional<std::size_t>(edit.scope().recordCount()));
}

// Recognises the core's English names, so a stored change reads in the language now in use. The
// name is matched against the restore name, then against each kind's name for everything and its
// counted form; a name that matches none is returned untranslated.
QString storedChangeName(const std::string& name) {
    if (name == kRestoreChangeName) {
        return restoreName();
    }
    for (GlobalEdit::Kind kind : {GlobalEdit::Kind::StyleRelink, GlobalEdit::Kind::MidiRelink,
                                  GlobalEdit::Kind::Equalizer}) {
        if (name == editWordOf(editNameWords(kind).everything)) {
            return editNameOf(kind, std::nullopt);
        }
        if (const auto count = memoriesNamed(kind, name)) {
            return editNameOf(kind, count);
        }
    }
    return QString::fromStdString(name);
}

QString restoreName() {
    return translated(EditWord::RestoreName);
}

QString fileCreatedText() {
    return translated(EditWord::FileCreated);
}

QString nothingNeededText() {
    return translated(EditWord::NothingNeeded);
}

QString editDoneText(const GlobalEdit& edit) {
    // doneMessage gives the source text, which serves as the key for the translation in
    // kEditContext.
    return QCoreApplication::translate(kEditContext, edit.doneMessage());
}

QString previewSentenceText(const GlobalEdit& edit, const EditReport& report) {
    const QString changed = memories(report.recordsChanged);
    const QString target = linkCodeText(edit.newLinkCode());
    switch (edit.kind()) {
    case GlobalEdit::Kind::StyleRelink:
        // A style relink can change Disk Link Styles as well as memories, so its sentence takes a
        // third value.
        return translated(EditWord::StylesPreview)
            .arg(target, changed,
                 countedText(kWordsContext, diskLinkStylesCount(), report.diskLinkStylesChanged));
    case GlobalEdit::Kind::MidiRelink:
        return translated(EditWord::MidisPreview).arg(target, changed);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return translated(EditWord::EqualizerPreview).arg(changed);
}

QString selectionActionText(GlobalEdit::Kind kind, const EditChoices& choices, std::size_t count) {
    const QString target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return translated(EditWord::RelinkStylesOf).arg(selectedMemories(count), target);
    case GlobalEdit::Kind::MidiRelink:
        return translated(EditWord::RelinkMidisOf).arg(selectedMemories(count), target);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    // Empty while a band is unset, which picks the wording without settings; a partial set of
    // values is not shown.
    const QString settings = equalizerText(choices.equalizer);
    if (settings.isEmpty()) {
        return translated(EditWord::GiveEqualizerUnset).arg(selectedMemories(count));
    }
    return translated(EditWord::GiveEqualizer).arg(selectedMemories(count), settings);
}

// Gives the part of the sentence that selectionPreviewSentenceText puts before the result.
// Equalizer settings are not named here, unlike in selectionActionText.
QString selectionPreviewText(GlobalEdit::Kind kind, const EditChoices& choices, std::size_t count) {
    const QString target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return translated(EditWord::StylesOfSelected).arg(theSelected(count), target);
    case GlobalEdit::Kind::MidiRelink:
        return translated(EditWord::MidisOfSelected).arg(theSelected(count), target);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return translated(EditWord::EqualizerOfSelected).arg(theSelected(count));
}

QString selectionPreviewSentenceText(const GlobalEdit& edit, const EditReport& report) {
    const std::size_t selected = edit.scope().recordCount();
    EditChoices choices;
    // selectionPreviewText turns the link code into text for every kind but leaves it out of the
    // equalizer sentence, so kFloppy just fills the field and does not show.
    choices.newLinkCode =
        edit.kind() == GlobalEdit::Kind::Equalizer ? link::kFloppy : edit.newLinkCode();
    return translated(EditWord::WouldChange)
        .arg(selectionPreviewText(edit.kind(), choices, selected),
             changedOfSelected(report.recordsChanged, selected));
}

SelectionQuestionText selectionQuestionText(const GlobalEdit& edit, const EditChoices& choices,
                                            const EditPreview& preview) {
    const std::size_t selected = edit.scope().recordCount();
    SelectionQuestionText question;
    // The blank line parts the question from the answer that either branch below adds.
    question.text =
        translated(EditWord::Question).arg(selectionActionText(edit.kind(), choices, selected)) +
        QStringLiteral("\n\n");
    // Nothing would change: the text says so and returns with no lines added to `details`.
    if (preview.changes.empty()) {
        question.text += translated(selected == 1 ? EditWord::AlreadyHoldsIt : EditWord::AllHoldIt);
        return question;
    }
    // This sentence counts memories, while the lines below come from the list of changes; the two
    // numbers need not be equal.
    question.text += counted(EditCount::ThisChanges, preview.report.recordsChanged);
    const QStringList lines = changeLines(preview.changes);
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(kQuestionLines); ++i) {
        question.text += QLatin1Char('\n') + lines[i];
    }
    // Past kQuestionLines the rest is summed up as a number of lines: 5 lines over the limit give
    // 5 more. The subtraction is unsigned, and this condition keeps it from wrapping.
    if (lines.size() > qsizetype(kQuestionLines)) {
        question.text +=
            QLatin1Char('\n') +
            counted(EditCount::AndMore, static_cast<std::size_t>(lines.size()) - kQuestionLines);
        // Holds all lines, the shown ones included, so the details read as a whole. A list that
        // fits in the question leaves `details` unset.
        question.details = lines.join(QLatin1Char('\n'));
    }
    return question;
}

} // namespace relinkor::ui
