#pragma once
// The words of the edits: their names in Undo and Redo (a restore's too), the
// message after each, the sentences of a preview, and the captions and the
// question of an edit of the selected memories. The one table of these words;
// each is marked for the windows' translation in the context kEditContext;
// the counts of memories are core/format/CommonWords'.

#include "core/errors/Translatable.h"
#include "core/text/Counted.h"

#include <array>
#include <cstddef>

namespace relinkor {

/// The context of the edits' words for their translation.
inline constexpr const char* kEditContext = "relinkor::Edits";

/// The texts of the edits, each with its %1, %2, ...
enum class EditWord {
    EqualizerName,       // the equalizer's edit of every memory
    StylesName,          // the styles' relink of every memory
    MidisName,           // the midis' relink of every memory
    EqualizerNameOf,     // "Equalizer of %1": the memories
    StylesNameOf,        // "Styles relink of %1": the memories
    MidisNameOf,         // "Midi's relink of %1": the memories
    RestoreName,         // a restore from a backup
    FileCreated,         // a workbook or a set list written
    EqualizerDone,       // after the equalizer's edit
    StylesDone,          // after the styles' relink
    MidisDone,           // after the midis' relink
    NothingNeeded,       // after an edit that changed no byte
    StylesPreview,       // "Styles to %1 would change %2 and %3": the drive, the memories, the DLS
    MidisPreview,        // "Midi's to %1 would change %2": the drive, the memories
    EqualizerPreview,    // "Equalizer would change %1": the memories
    NoneSelected,        // "the selected memories", for a selection of none
    RelinkStylesOf,      // "Relink styles of %1 to %2": the selected memories, the drive
    RelinkMidisOf,       // "Relink midis of %1 to %2": the selected memories, the drive
    GiveEqualizerUnset,  // "Give %1 the equalizer...": the selected memories
    GiveEqualizer,       // "Give %1 the equalizer %2": the selected memories, the settings
    StylesOfSelected,    // "Styles of %1 to %2": the selected memories, the drive
    MidisOfSelected,     // "Midi's of %1 to %2": the selected memories, the drive
    EqualizerOfSelected, // "Equalizer of %1": the selected memories
    WouldChange,         // "%1 would change %2": the preview's caption, what of them
    ChangedNothing,      // what a preview of one memory changes when it changes none
    ChangedIt,           // what a preview of one memory changes when it changes it
    ChangedNoneOfThem,   // what a preview of more memories changes when it changes none
    Question,            // "%1?": the selection's action
    AlreadyHoldsIt,      // the question's answer when one memory holds the choice already
    AllHoldIt,           // the question's answer when all of them hold it already
};
inline constexpr std::size_t kEditWordCount = static_cast<std::size_t>(EditWord::AllHoldIt) + 1;

// By EditWord.
inline constexpr std::array kEditWords{
    RELINKOR_TR_NOOP("relinkor::Edits", "Equalizer"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Styles relink"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Midi's relink"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Equalizer of %1"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Styles relink of %1"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Midi's relink of %1"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Restore from backup"),
    RELINKOR_TR_NOOP("relinkor::Edits", "File created!"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Equalizer settings changed in UPS file!"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Style ID's changed in UPS file!"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Midi ID's changed in UPS file!"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Nothing needed changing."),
    RELINKOR_TR_NOOP("relinkor::Edits", "Styles to %1 would change %2 and %3"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Midi's to %1 would change %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Equalizer would change %1"),
    RELINKOR_TR_NOOP("relinkor::Edits", "the selected memories"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Relink styles of %1 to %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Relink midis of %1 to %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Give %1 the equalizer..."),
    RELINKOR_TR_NOOP("relinkor::Edits", "Give %1 the equalizer %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Styles of %1 to %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Midi's of %1 to %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "Equalizer of %1"),
    RELINKOR_TR_NOOP("relinkor::Edits", "%1 would change %2"),
    RELINKOR_TR_NOOP("relinkor::Edits", "nothing"),
    RELINKOR_TR_NOOP("relinkor::Edits", "it"),
    RELINKOR_TR_NOOP("relinkor::Edits", "none of them"),
    RELINKOR_TR_NOOP("relinkor::Edits", "%1?"),
    RELINKOR_TR_NOOP("relinkor::Edits", "It already holds this: nothing would change."),
    RELINKOR_TR_NOOP("relinkor::Edits", "They all hold this already: nothing would change."),
};
static_assert(kEditWords.size() == kEditWordCount, "kEditWords has a text an EditWord");

/// The English text of `word`, marked for translation in kEditContext.
constexpr const char* editWordOf(EditWord word) {
    return kEditWords[static_cast<std::size_t>(word)];
}

/// The counted texts of the edits.
enum class EditCount {
    SelectedMemories, // "1 selected memory"
    TheSelected,      // "the selected memory", "the %n selected memories"
    OfThem,           // "1 of them": what a preview of more memories changes
    ThisChanges,      // "This changes 1 memory:", the question's head of the lines
    AndMore,          // "... and 1 more, listed in the details.": the lines not shown
};
inline constexpr std::size_t kEditCountCount = static_cast<std::size_t>(EditCount::AndMore) + 1;

// By EditCount.
inline constexpr std::array kEditCounts{
    Counted{RELINKOR_TR_NOOP("relinkor::Edits", "1 selected memory"),
            RELINKOR_TR_N_NOOP("relinkor::Edits", "%n selected memories")},
    Counted{RELINKOR_TR_NOOP("relinkor::Edits", "the selected memory"),
            RELINKOR_TR_N_NOOP("relinkor::Edits", "the %n selected memories")},
    Counted{RELINKOR_TR_NOOP("relinkor::Edits", "1 of them"),
            RELINKOR_TR_N_NOOP("relinkor::Edits", "%n of them")},
    Counted{RELINKOR_TR_NOOP("relinkor::Edits", "This changes 1 memory:"),
            RELINKOR_TR_N_NOOP("relinkor::Edits", "This changes %n memories:")},
    Counted{RELINKOR_TR_NOOP("relinkor::Edits", "... and 1 more, listed in the details."),
            RELINKOR_TR_N_NOOP("relinkor::Edits", "... and %n more, listed in the details.")},
};
static_assert(kEditCounts.size() == kEditCountCount, "kEditCounts has a text an EditCount");

constexpr const Counted& editCountOf(EditCount count) {
    return kEditCounts[static_cast<std::size_t>(count)];
}

} // namespace relinkor
