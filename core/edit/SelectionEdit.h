#pragma once
// The edits of the memories chosen in the Performance Memories window: the
// main window's three edits with its choices, over the selected records
// only, and the words that offer them, preview them and ask for them.

#include "core/edit/EditPreview.h"
#include "core/edit/EditScope.h"
#include "core/edit/GlobalEdits.h"
#include "core/edit/ScopeFilter.h"
#include "core/format/PerformanceTable.h"

#include <cstddef>
#include <optional>
#include <string>

namespace relinkor {

/// The edit `kind` with `choices` (the new link code, the equalizer
/// settings) over exactly `records` and no Disk Link Style. Nothing when
/// `records` is empty, or for the equalizer edit while a band has no
/// setting. Being selective, its midi relink leaves the records without a
/// song alone.
std::optional<GlobalEdit> selectionEdit(GlobalEdit::Kind kind, const EditChoices& choices,
                                        const RecordSet& records);

/// The records whose `link` is now on `code` and that a selective relink
/// may change: for the midi link, only records with a song and a link other
/// than 0.
RecordSet recordsLinkedTo(const PerformanceTable& table, ScopedLink link, LinkCode code);

/// The caption of the action on `count` selected memories:
/// "Relink styles of 12 selected memories to ID3",
/// "Relink midis of 1 selected memory to Floppy (FDD)",
/// "Give 12 selected memories the equalizer 400Hz / 3db / 6kHz / -2db";
/// "the selected memories" for none, "the equalizer..." while a band has no
/// setting.
std::string selectionActionCaption(GlobalEdit::Kind kind, const EditChoices& choices,
                                   std::size_t count);

/// The name of the edit of `count` selected memories in a preview:
/// "Styles of the 12 selected memories to ID3", "Midi's of the selected
/// memory to ID3", "Equalizer of the 12 selected memories".
std::string selectionPreviewCaption(GlobalEdit::Kind kind, const EditChoices& choices,
                                    std::size_t count);

/// The preview's line for an edit of the selection (selectionEdit):
/// "Styles of the 12 selected memories to ID3 would change 9 of them",
/// "... would change none of them", "... of the selected memory to ID3
/// would change it".
std::string selectionPreviewSentence(const GlobalEdit& edit, const EditReport& report);

/// How many lines of changes the question itself lists; more go into its
/// details.
inline constexpr std::size_t kQuestionLines = 10;

/// The question before an edit of the selection, with every memory it
/// changes, one line each (changeListing). `text`: "Relink styles of 12
/// selected memories to ID3?\n\nThis changes 9 memories:\nA17 style link
/// ZIP (ID5) -> ID3\n...", up to kQuestionLines lines, then "... and 5
/// more, listed in the details."; `details`: all the lines when there are
/// more, else empty.
struct SelectionQuestion {
    std::string text;
    std::string details;
};
SelectionQuestion selectionQuestion(const GlobalEdit& edit, const EditChoices& choices,
                                    const EditPreview& preview);

} // namespace relinkor
