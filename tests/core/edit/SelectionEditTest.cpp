// The edits of the selected memories: exactly the selected records, no Disk
// Link Style, and the words of their actions, previews and questions.

#include "core/edit/SelectionEdit.h"

#include "core/format/UpsParser.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

using testing::UpsFixture;

// Indices may come in any order or twice, as they only set bits; no index gives the empty
// selection.
RecordSet recordsOf(std::initializer_list<std::size_t> indices) {
    RecordSet records;
    for (std::size_t r : indices) {
        records.set(r);
    }
    return records;
}

// The default positions read 400Hz, 3db, 6kHz, -2db: a gain position is 12 plus its db, so 15 is 3
// and 10 is -2. The captions below spell out these values.
EditChoices choicesOn(LinkCode code, EqualizerPositions equalizer = {1, 15, 1, 10}) {
    EditChoices choices;
    choices.newLinkCode = code;
    choices.equalizer = equalizer;
    return choices;
}

TEST(SelectionEditTest, WritesTheSelectedRecordsOnlyAndNoDiskLinkStyle) {
    UpsFixture f;
    for (std::size_t r = 0; r < 192; ++r) {
        f.externalStyle(r, "STYLE", 5).song(r, "SONG", 5);
    }
    f.styleLink(7, 254);                      // A18, internal: never relinked
    f.songName(9, "????????").midiLink(9, 5); // B12 without a song: left alone
    // Takes the first and the last record, plus one that the style rule drops (7) and one that the
    // midi rule drops (9), so each relink plans three bytes and the equalizer all four records.
    const RecordSet selected = recordsOf({0, 7, 9, 191});
    const EditChoices choices = choicesOn(3);

    const struct {
        const char* name;
        GlobalEdit::Kind kind;
        // The order matters in the comparison: the plan goes record by record in ascending order,
        // with the four equalizer bytes of a record next to each other.
        std::vector<std::size_t> offsets; // as numbers, in the order written
    } rows[] = {
        {"styles", GlobalEdit::Kind::StyleRelink, {2364, 2364 + 456 * 9, 2364 + 456 * 191}},
        {"midis", GlobalEdit::Kind::MidiRelink, {2363, 2363 + 456 * 7, 2363 + 456 * 191}},
        {"equalizer",
         GlobalEdit::Kind::Equalizer,
         {2097, 2098, 2099, 2100, 2097 + 456 * 7, 2098 + 456 * 7, 2099 + 456 * 7, 2100 + 456 * 7,
          2097 + 456 * 9, 2098 + 456 * 9, 2099 + 456 * 9, 2100 + 456 * 9, 2097 + 456 * 191,
          2098 + 456 * 191, 2099 + 456 * 191, 2100 + 456 * 191}},
    };
    for (const auto& row : rows) {
        const auto edit = selectionEdit(row.kind, choices, selected);
        // An ASSERT, because the lines after it dereference the optional edit.
        ASSERT_TRUE(edit) << row.name;
        EXPECT_FALSE(edit->scope().isEverything()) << row.name;
        // A style relink of all would take the Disk Link Styles along; a selection must leave them
        // out for each kind of edit.
        EXPECT_EQ(edit->scope().entryCount(), 0u) << row.name;
        std::vector<std::size_t> offsets;
        for (const BytePatch& patch : edit->plan(f.bytes())) {
            offsets.push_back(patch.offset);
        }
        EXPECT_EQ(offsets, row.offsets) << row.name;
    }
}

TEST(SelectionEditTest, NoSelectionOrAnEqualizerWithoutAllBandsMakesNoEdit) {
    // The empty braces are a selection without records. The choices are complete here, so the
    // selection alone is the reason for getting no edit.
    EXPECT_FALSE(selectionEdit(GlobalEdit::Kind::StyleRelink, choicesOn(3), {}));
    EXPECT_FALSE(selectionEdit(GlobalEdit::Kind::Equalizer, choicesOn(3, {1, std::nullopt, 1, 10}),
                               recordsOf({4})));
    // The same record with all four bands set does give an edit, which shows that the missing band
    // was what prevented it above.
    EXPECT_TRUE(selectionEdit(GlobalEdit::Kind::Equalizer, choicesOn(3), recordsOf({4})));
}

TEST(SelectionEditTest, RecordsLinkedToATargetAreThoseARelinkMayChange) {
    UpsFixture f;
    // Record 3 is internal (254), so it must not turn up under any target that a relink offers.
    f.externalStyle(0, "A", 5).externalStyle(1, "B", 3).externalStyle(2, "C", 5).styleLink(3, 254);
    // Record 2 has the link 5 but no song, and record 1 a song with link 0. Neither may be found
    // by a midi search, as a relink of chosen memories would leave both alone.
    f.song(0, "S", 5).song(1, "T", 0).songName(2, "????????").midiLink(2, 5).song(4, "U", 5);
    const PerformanceTable table =
        parseUpsData(f.bytes().data(), f.bytes().size(), "test.ups").table;
    const struct {
        const char* name;
        ScopedLink link;
        LinkCode code;
        RecordSet records;
    } rows[] = {
        {"styles on ZIP", ScopedLink::Style, 5, recordsOf({0, 2})},
        {"styles on ID3", ScopedLink::Style, 3, recordsOf({1})},
        {"songs on ZIP, not the one without a song", ScopedLink::Midi, 5, recordsOf({0, 4})},
        {"no midi link of 0", ScopedLink::Midi, 0, {}},
    };
    // The answer has to follow the rules of the edit itself, or a selection made from it would
    // hold memories that the relink then skips.
    for (const auto& row : rows) {
        EXPECT_EQ(recordsLinkedTo(table, row.link, row.code), row.records) << row.name;
    }
}

TEST(SelectionEditTest, CaptionsSayHowManyAndWhat) {
    using K = GlobalEdit::Kind;
    // One missing band is enough for the action to end in dots instead of naming values; the
    // preview caption never names them and stays the same.
    const EqualizerPositions unset{1, std::nullopt, 1, 10};
    const struct {
        K kind;
        EditChoices choices;
        // The wording turns on this count: 12 is named, 1 takes the singular, and 0 drops the
        // number, giving a caption that still reads well with nothing selected.
        std::size_t count;
        const char* action;
        const char* preview;
    } rows[] = {
        {K::StyleRelink, choicesOn(3), 12, "Relink styles of 12 selected memories to ID3",
         "Styles of the 12 selected memories to ID3"},
        {K::MidiRelink, choicesOn(255), 1, "Relink midis of 1 selected memory to Floppy (FDD)",
         "Midi's of the selected memory to Floppy (FDD)"},
        {K::StyleRelink, choicesOn(5), 0, "Relink styles of the selected memories to ZIP (ID5)",
         "Styles of the selected memories to ZIP (ID5)"},
        {K::Equalizer, choicesOn(3), 3,
         "Give 3 selected memories the equalizer 400Hz / 3db / "
         "6kHz / -2db",
         "Equalizer of the 3 selected memories"},
        {K::Equalizer, choicesOn(3, unset), 3, "Give 3 selected memories the equalizer...",
         "Equalizer of the 3 selected memories"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(selectionActionCaption(row.kind, row.choices, row.count), row.action);
        EXPECT_EQ(selectionPreviewCaption(row.kind, row.choices, row.count), row.preview);
    }
}

TEST(SelectionEditTest, ThePreviewAndTheQuestionSpeakOfTheSelection) {
    UpsFixture f;
    for (std::size_t r = 0; r < 192; ++r) {
        f.externalStyle(r, "STYLE", 5);
    }
    f.styleLink(1, 3); // A12 is on ID3 already
    const EditChoices choices = choicesOn(3);

    const auto three = selectionEdit(GlobalEdit::Kind::StyleRelink, choices, recordsOf({0, 1, 2}));
    ASSERT_TRUE(three);
    // The preview works on bytes in memory and compares the plan with them, so A12, already on 3,
    // is planned but not counted as a change. That gives 2 of the 3 selected.
    const EditPreview preview = previewChanges(f.bytes(), *three);
    EXPECT_EQ(selectionPreviewSentence(*three, preview.report),
              "Styles of the 3 selected memories to ID3 would change 2 of them");
    EXPECT_EQ(selectionQuestion(*three, choices, preview).text,
              "Relink styles of 3 selected memories to ID3?\n\n"
              "This changes 2 memories:\n"
              "A11 style link ZIP (ID5) -> ID3\n"
              "A13 style link ZIP (ID5) -> ID3");
    // With two changes the text already lists everything, so there is nothing left for the
    // details.
    EXPECT_EQ(selectionQuestion(*three, choices, preview).details, "");

    // With one memory the sentence ends in "nothing", as "none of them" would need several, and
    // the question says "It already holds this".
    const auto one = selectionEdit(GlobalEdit::Kind::StyleRelink, choices, recordsOf({1}));
    ASSERT_TRUE(one);
    const EditPreview unchanged = previewChanges(f.bytes(), *one);
    EXPECT_EQ(selectionPreviewSentence(*one, unchanged.report),
              "Styles of the selected memory to ID3 would change nothing");
    EXPECT_EQ(selectionQuestion(*one, choices, unchanged).text,
              "Relink styles of 1 selected memory to ID3?\n\n"
              "It already holds this: nothing would change.");

    const auto none = selectionEdit(GlobalEdit::Kind::StyleRelink, choices, recordsOf({1, 2}));
    ASSERT_TRUE(none);
    // A copy, so that f keeps its state. Records 1 and 2 are both on 3 in it, which leaves several
    // selected memories without any change.
    UpsFixture onId3 = f;
    onId3.styleLink(2, 3);
    EXPECT_EQ(selectionPreviewSentence(*none, previewChanges(onId3.bytes(), *none).report),
              "Styles of the 2 selected memories to ID3 would change none of them");
}

TEST(SelectionEditTest, AQuestionOfManyChangesListsThemAllInItsDetails) {
    UpsFixture f;
    for (std::size_t r = 0; r < 192; ++r) {
        f.externalStyle(r, "STYLE", 5);
    }
    const EditChoices choices = choicesOn(255);
    // Twelve is two more than the ten lines that a question shows, so both the cut and the count
    // of the rest are tested.
    RecordSet first12;
    for (std::size_t r = 0; r < 12; ++r) {
        first12.set(r);
    }
    const auto edit = selectionEdit(GlobalEdit::Kind::StyleRelink, choices, first12);
    ASSERT_TRUE(edit);
    const SelectionQuestion question =
        selectionQuestion(*edit, choices, previewChanges(f.bytes(), *edit));
    std::string shown = "Relink styles of 12 selected memories to Floppy (FDD)?\n\n"
                        "This changes 12 memories:";
    std::string all;
    int listed = 0;
    // The labels follow the records 0 to 11, where A18 (7) is followed by A21 (8).
    for (const char* label :
         {"A11", "A12", "A13", "A14", "A15", "A16", "A17", "A18", "A21", "A22", "A23", "A24"}) {
        const std::string line = std::string(label) + " style link ZIP (ID5) -> Floppy (FDD)";
        // The count is compared before it goes up, so the values 0 to 9 pass: A11 to A22 are
        // shown, while A23 and A24 go only into the details.
        if (listed++ < 10) {
            shown += "\n" + line;
        }
        // The line break goes in front of each line but the first, as the details neither start
        // nor end with one.
        all += (all.empty() ? "" : "\n") + line;
    }
    EXPECT_EQ(question.text, shown + "\n... and 2 more, listed in the details.");
    EXPECT_EQ(question.details, all);
}

} // namespace
} // namespace relinkor
