#include "ui/translation/EditTexts.h"

#include "core/format/Equalizer.h"
#include "core/history/Restore.h"
#include "core/words/CommonWords.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <optional>

namespace relinkor::ui {

namespace {

constexpr const char* kContext = "relinkor::ui::EditTexts";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

/// "12 memories", "1 memory".
QString memories(std::size_t count) {
    return countedText(kWordsContext, memoriesCount(), count);
}

/// "12 selected memories", "the selected memories" for none.
QString selectedMemories(std::size_t count) {
    if (count == 0) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "the selected memories"));
    }
    return countedText(kContext, QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "1 selected memory"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::EditTexts", "%n selected memories"),
                       count);
}

/// "the 12 selected memories", "the selected memory".
QString theSelected(std::size_t count) {
    if (count == 0) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "the selected memories"));
    }
    return countedText(
        kContext, QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "the selected memory"),
        QT_TRANSLATE_N_NOOP("relinkor::ui::EditTexts", "the %n selected memories"), count);
}

/// "400Hz / 3db / 6kHz / -2db"; empty while a band has no setting.
QString equalizerText(const EqualizerPositions& positions) {
    if (!positions.complete()) {
        return {};
    }
    QStringList values;
    for (EqBand band : kEqBands) {
        values << QString::fromStdString(
            equalizerEntries(band)[static_cast<std::size_t>(*positions[band])]);
    }
    return values.join(QStringLiteral(" / "));
}

/// "9 of them", "none of them", "it", "nothing".
QString changedOfSelected(std::size_t changed, std::size_t selected) {
    if (selected == 1) {
        return changed == 0 ? translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "nothing"))
                            : translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "it"));
    }
    if (changed == 0) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "none of them"));
    }
    return countedText(kContext, QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "1 of them"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::EditTexts", "%n of them"), changed);
}

/// The edit of `kind` of every memory.
GlobalEdit editOfEverything(GlobalEdit::Kind kind) {
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return GlobalEdit::styleRelink(link::kFloppy);
    case GlobalEdit::Kind::MidiRelink:
        return GlobalEdit::midiRelink(link::kFloppy);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return GlobalEdit::equalizer(EqualizerPositions{0, 0, 0, 0});
}

/// "Styles relink", or "Styles relink of 12 memories" for `count` of them.
QString editNameOf(GlobalEdit::Kind kind, std::optional<std::size_t> count) {
    switch (kind) {
    case GlobalEdit::Kind::Equalizer:
        return !count ? translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Equalizer"))
                      : QCoreApplication::translate("relinkor::ui::EditTexts", "Equalizer of %1")
                            .arg(memories(*count));
    case GlobalEdit::Kind::StyleRelink:
        return !count
                   ? translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Styles relink"))
                   : QCoreApplication::translate("relinkor::ui::EditTexts", "Styles relink of %1")
                         .arg(memories(*count));
    case GlobalEdit::Kind::MidiRelink:
        break;
    }
    return !count ? translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Midi's relink"))
                  : QCoreApplication::translate("relinkor::ui::EditTexts", "Midi's relink of %1")
                        .arg(memories(*count));
}

} // namespace

QString editName(const GlobalEdit& edit) {
    return editNameOf(edit.kind(), edit.scope().isEverything()
                                       ? std::nullopt
                                       : std::optional<std::size_t>(edit.scope().recordCount()));
}

QString storedChangeName(const std::string& name) {
    if (name == kRestoreChangeName) {
        return restoreName();
    }
    for (GlobalEdit::Kind kind : {GlobalEdit::Kind::StyleRelink, GlobalEdit::Kind::MidiRelink,
                                  GlobalEdit::Kind::Equalizer}) {
        // The core's name of the edit of every memory, then " of 12 memories".
        const std::string all = editOfEverything(kind).name();
        if (name == all) {
            return editNameOf(kind, std::nullopt);
        }
        const std::string prefix = all + " of ";
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        std::size_t count = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [end, failure] = std::from_chars(first, last, count);
        if (failure == std::errc() && end != first &&
            std::string(end, last) == (count == 1 ? " memory" : " memories")) {
            return editNameOf(kind, count);
        }
    }
    return QString::fromStdString(name);
}

QString restoreName() {
    return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Restore from backup"));
}

QString fileCreatedText() {
    return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "File created!"));
}

QString nothingNeededText() {
    return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Nothing needed changing."));
}

QString editDoneText(const GlobalEdit& edit) {
    switch (edit.kind()) {
    case GlobalEdit::Kind::Equalizer:
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts",
                                            "Equalizer settings changed in UPS file!"));
    case GlobalEdit::Kind::StyleRelink:
        return translated(
            QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Style ID's changed in UPS file!"));
    case GlobalEdit::Kind::MidiRelink:
        break;
    }
    return translated(
        QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "Midi ID's changed in UPS file!"));
}

QString previewSentenceText(const GlobalEdit& edit, const EditReport& report) {
    const QString changed = memories(report.recordsChanged);
    const QString target = linkCodeText(edit.newLinkCode());
    switch (edit.kind()) {
    case GlobalEdit::Kind::StyleRelink:
        return QCoreApplication::translate("relinkor::ui::EditTexts",
                                           "Styles to %1 would change %2 and %3")
            .arg(target, changed,
                 countedText(kWordsContext, diskLinkStylesCount(), report.diskLinkStylesChanged));
    case GlobalEdit::Kind::MidiRelink:
        return QCoreApplication::translate("relinkor::ui::EditTexts",
                                           "Midi's to %1 would change %2")
            .arg(target, changed);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return QCoreApplication::translate("relinkor::ui::EditTexts", "Equalizer would change %1")
        .arg(changed);
}

QString selectionActionText(GlobalEdit::Kind kind, const EditChoices& choices, std::size_t count) {
    const QString target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return QCoreApplication::translate("relinkor::ui::EditTexts", "Relink styles of %1 to %2")
            .arg(selectedMemories(count), target);
    case GlobalEdit::Kind::MidiRelink:
        return QCoreApplication::translate("relinkor::ui::EditTexts", "Relink midis of %1 to %2")
            .arg(selectedMemories(count), target);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    const QString settings = equalizerText(choices.equalizer);
    if (settings.isEmpty()) {
        return QCoreApplication::translate("relinkor::ui::EditTexts", "Give %1 the equalizer...")
            .arg(selectedMemories(count));
    }
    return QCoreApplication::translate("relinkor::ui::EditTexts", "Give %1 the equalizer %2")
        .arg(selectedMemories(count), settings);
}

QString selectionPreviewText(GlobalEdit::Kind kind, const EditChoices& choices, std::size_t count) {
    const QString target = linkCodeText(choices.newLinkCode);
    switch (kind) {
    case GlobalEdit::Kind::StyleRelink:
        return QCoreApplication::translate("relinkor::ui::EditTexts", "Styles of %1 to %2")
            .arg(theSelected(count), target);
    case GlobalEdit::Kind::MidiRelink:
        return QCoreApplication::translate("relinkor::ui::EditTexts", "Midi's of %1 to %2")
            .arg(theSelected(count), target);
    case GlobalEdit::Kind::Equalizer:
        break;
    }
    return QCoreApplication::translate("relinkor::ui::EditTexts", "Equalizer of %1")
        .arg(theSelected(count));
}

QString selectionPreviewSentenceText(const GlobalEdit& edit, const EditReport& report) {
    const std::size_t selected = edit.scope().recordCount();
    EditChoices choices;
    choices.newLinkCode =
        edit.kind() == GlobalEdit::Kind::Equalizer ? link::kFloppy : edit.newLinkCode();
    return QCoreApplication::translate("relinkor::ui::EditTexts", "%1 would change %2")
        .arg(selectionPreviewText(edit.kind(), choices, selected),
             changedOfSelected(report.recordsChanged, selected));
}

SelectionQuestionText selectionQuestionText(const GlobalEdit& edit, const EditChoices& choices,
                                            const EditPreview& preview) {
    const std::size_t selected = edit.scope().recordCount();
    SelectionQuestionText question;
    question.text = QCoreApplication::translate("relinkor::ui::EditTexts", "%1?")
                        .arg(selectionActionText(edit.kind(), choices, selected)) +
                    QStringLiteral("\n\n");
    if (preview.changes.empty()) {
        question.text +=
            selected == 1
                ? translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts",
                                               "It already holds this: nothing would change."))
                : translated(QT_TRANSLATE_NOOP("relinkor::ui::EditTexts",
                                               "They all hold this already: nothing would "
                                               "change."));
        return question;
    }
    question.text += countedText(
        kContext, QT_TRANSLATE_NOOP("relinkor::ui::EditTexts", "This changes 1 memory:"),
        QT_TRANSLATE_N_NOOP("relinkor::ui::EditTexts", "This changes %n memories:"),
        preview.report.recordsChanged);
    const QStringList lines = changeLines(preview.changes);
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(kQuestionLines); ++i) {
        question.text += QLatin1Char('\n') + lines[i];
    }
    if (lines.size() > qsizetype(kQuestionLines)) {
        question.text += QLatin1Char('\n') +
                         countedText(kContext,
                                     QT_TRANSLATE_NOOP("relinkor::ui::EditTexts",
                                                       "... and 1 more, listed in the details."),
                                     QT_TRANSLATE_N_NOOP("relinkor::ui::EditTexts",
                                                         "... and %n more, listed in the details."),
                                     static_cast<std::size_t>(lines.size()) - kQuestionLines);
        question.details = lines.join(QLatin1Char('\n'));
    }
    return question;
}

} // namespace relinkor::ui
