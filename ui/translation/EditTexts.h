#pragma once
// The edits in the user's language: their names in Undo and Redo, the
// message after each, the sentences of a preview, and the captions and the
// question of an edit of the selected memories. In the C or an English
// locale each text is the core's own.

#include "core/edit/EditPreview.h"
#include "core/edit/SelectionEdit.h"

#include <QString>

namespace relinkor::ui {

/// "Styles relink", "Equalizer of 12 memories".
QString editName(const GlobalEdit& edit);

/// A change's name as the store of backups keeps it (the core's English:
/// "Styles relink of 12 memories"), in the user's language; a name of
/// another kind as it is.
QString storedChangeName(const std::string& name);

/// The name of a restore in Undo and Redo: "Restore from backup".
QString restoreName();

/// "File created!", once a workbook or a PDF is written.
QString fileCreatedText();

/// "Style ID's changed in UPS file!" and the like.
QString editDoneText(const GlobalEdit& edit);

/// "Nothing needed changing.", after editDoneText when no byte changed.
QString nothingNeededText();

/// "Styles to ID3 would change 30 memories and 111 Disk Link Styles".
QString previewSentenceText(const GlobalEdit& edit, const EditReport& report);

/// "Relink styles of 12 selected memories to ID3", ...
QString selectionActionText(GlobalEdit::Kind kind, const EditChoices& choices, std::size_t count);

/// "Styles of the 12 selected memories to ID3", ...
QString selectionPreviewText(GlobalEdit::Kind kind, const EditChoices& choices, std::size_t count);

/// "Styles of the 12 selected memories to ID3 would change 9 of them".
QString selectionPreviewSentenceText(const GlobalEdit& edit, const EditReport& report);

/// The question before an edit of the selection, and its details.
struct SelectionQuestionText {
    QString text;
    QString details;
};
SelectionQuestionText selectionQuestionText(const GlobalEdit& edit, const EditChoices& choices,
                                            const EditPreview& preview);

} // namespace relinkor::ui
