/*
 * Builds the entries of a list of edits to preview, runs the chosen entry's edit and words the
 * result. An entry carries its edit from previewEntries or selectionPreviewEntries to previewsOf,
 * which applies it to the loaded bytes. previewLine then needs that same entry together with its
 * previews, since it reads the edit again for the sentence. The key, not the translated caption,
 * tells the entries apart.
 */
#include "ui/memories/PreviewChoice.h"

#include "core/edit/SelectionEdit.h"
#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "ui/translation/EditTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace relinkor::ui {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

/// "400Hz / 3db / 6kHz / -2db".
QString equalizerText(const EqualizerPositions& positions) {
    QStringList values;
    // A band without a chosen position shows as "-", so the text keeps one value per band: "400Hz
    // / - / 6kHz / -2db".
    for (const EqBandInfo& band : equalizerBands()) {
        const auto position = positions[band.band];
        values << fromStd(position ? band.entries.at(static_cast<std::size_t>(*position)) : "-");
    }
    return values.join(QStringLiteral(" / "));
}

} // namespace

std::vector<PreviewEntry> previewEntries(const EditChoices& choices,
                                         const LinkStatistics& statistics) {
    const QString target = linkCodeText(choices.newLinkCode);
    // The entries start without an edit, so the list has the same length and order for any file.
    // The switch below fills them by index (1 styles, 2 midis, 3 equalizer), so a change of order
    // here must be made there too.
    std::vector<PreviewEntry> entries{
        {QStringLiteral("none"), QCoreApplication::translate("relinkor::ui::PreviewChoice", "None"),
         std::nullopt},
        {QStringLiteral("styles"),
         QCoreApplication::translate("relinkor::ui::PreviewChoice", "Styles to ") + target,
         std::nullopt},
        {QStringLiteral("midis"),
         QCoreApplication::translate("relinkor::ui::PreviewChoice", "Midi's to ") + target,
         std::nullopt},
        {QStringLiteral("equalizer"),
         QCoreApplication::translate("relinkor::ui::PreviewChoice", "Equalizer ") +
             equalizerText(choices.equalizer),
         std::nullopt}};
    // A kind that offeredEdits does not return keeps std::nullopt, which previewsOf turns into an
    // empty result.
    for (const GlobalEdit& edit : offeredEdits(statistics, choices)) {
        switch (edit.kind()) {
        case GlobalEdit::Kind::StyleRelink:
            entries[1].edit = edit;
            break;
        case GlobalEdit::Kind::MidiRelink:
            entries[2].edit = edit;
            break;
        case GlobalEdit::Kind::Equalizer:
            entries[3].edit = edit;
            break;
        }
    }
    return entries;
}

std::vector<PreviewEntry> selectionPreviewEntries(const EditChoices& choices,
                                                  const RecordSet& records) {
    std::vector<PreviewEntry> entries;
    // Each key must begin with "selected": isSelectionEntry knows these entries by that prefix
    // alone.
    for (const auto& [kind, key] : {std::pair{GlobalEdit::Kind::StyleRelink, "selectedStyles"},
                                    std::pair{GlobalEdit::Kind::MidiRelink, "selectedMidis"},
                                    std::pair{GlobalEdit::Kind::Equalizer, "selectedEqualizer"}}) {
        entries.push_back({QString::fromLatin1(key),
                           selectionPreviewText(kind, choices, records.count()),
                           selectionEdit(kind, choices, records)});
    }
    return entries;
}

bool isSelectionEntry(const PreviewEntry& entry) {
    return entry.key.startsWith(QStringLiteral("selected"));
}

std::vector<EditPreview> previewsOf(const PreviewEntry& entry, const UpsData& data) {
    // An empty result means either no edit or no loaded bytes; otherwise it holds exactly one
    // preview.
    if (!entry.edit || data.fileBytes.empty()) {
        return {};
    }
    return {previewChanges(data.fileBytes, *entry.edit)};
}

QString previewLine(const PreviewEntry& entry, const std::vector<EditPreview>& previews) {
    if (entry.key == QStringLiteral("none")) {
        return QCoreApplication::translate("relinkor::ui::PreviewChoice",
                                           "No preview: the tables show the file as it is.");
    }
    // Tested before the general case below, because a selection entry without previews needs other
    // words. If it has an edit, only the file's bytes were lacking, and the caption stands alone;
    // if not, the line asks for a selection.
    if (isSelectionEntry(entry)) {
        if (previews.empty()) {
            return entry.edit ? entry.caption
                              : entry.caption +
                                    QCoreApplication::translate("relinkor::ui::PreviewChoice",
                                                                ": select the memories to preview "
                                                                "in the table first.");
        }
        // Previews that came from previewsOf for this same entry imply that it has an edit, so the
        // optional may be dereferenced.
        return selectionPreviewSentenceText(*entry.edit, previews.front().report);
    }
    if (previews.empty()) {
        return entry.caption +
               QCoreApplication::translate("relinkor::ui::PreviewChoice",
                                           ": the main window offers no such edit for "
                                           "this file or these choices.");
    }
    QStringList sentences;
    for (const EditPreview& preview : previews) {
        sentences << previewSentenceText(*entry.edit, preview.report);
    }
    return sentences.join(u'\n');
}

} // namespace relinkor::ui
