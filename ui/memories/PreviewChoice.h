#pragma once
// The Performance Memories window's Preview selector: the one place where
// the user chooses which edit the tables preview. "None" shows the file as
// it is; each other entry is an edit with the main window's choices in its
// caption. A new kind of preview is one more entry of previewEntries.

#include "core/edit/EditPreview.h"
#include "core/format/UpsData.h"

#include <QString>
#include <optional>
#include <vector>

namespace relinkor::ui {

struct PreviewEntry {
    QString key;     // stays the same when the caption changes: "none", "styles", ...
    QString caption; // "None", "Styles to ID3", "Midi's to ID3", "Equalizer 400Hz / ..."
    /// The edit it previews; none for "None", and none where the main
    /// window offers no such edit (offeredEdits: no counted style, no
    /// counted song, a list without a setting).
    std::optional<GlobalEdit> edit;
};

/// The selector's entries for the main window's `choices` on a file with
/// `statistics`, "None" first.
std::vector<PreviewEntry> previewEntries(const EditChoices& choices,
                                         const LinkStatistics& statistics);

/// The entries of the edits of the memories selected in the window
/// (`records`), after the main window's: "Styles of the 12 selected memories
/// to ID3", "Midi's of ...", "Equalizer of the 12 selected memories"; with
/// no edit while nothing is selected.
std::vector<PreviewEntry> selectionPreviewEntries(const EditChoices& choices,
                                                  const RecordSet& records);

/// True for an entry of selectionPreviewEntries.
bool isSelectionEntry(const PreviewEntry& entry);

/// What `entry` previews on `data`.
std::vector<EditPreview> previewsOf(const PreviewEntry& entry, const UpsData& data);

/// The preview line for `entry`: the edit's sentence ("Styles to ID3 would
/// change 30 memories and 111 Disk Link Styles", "Styles of the 12 selected
/// memories to ID3 would change 9 of them"), or what stands instead.
QString previewLine(const PreviewEntry& entry, const std::vector<EditPreview>& previews);

} // namespace relinkor::ui
