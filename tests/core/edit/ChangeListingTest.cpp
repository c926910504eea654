// The lines that list what an edit changes, one a memory or Disk Link Style.

#include "core/edit/ChangeListing.h"

#include "core/edit/MemoryList.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

using testing::UpsFixture;

// Previews one edit of each kind over a few prepared records and compares the text made from the
// preview's changes, so a byte that already holds the new value must give no line.
TEST(ChangeListingTest, EachChangedMemoryAndEntryIsOneLineWithOldAndNewValues) {
    UpsFixture f;
    f.externalStyle(6, "POP", 5).externalStyle(7, "POP", 250).externalStyle(8, "POP", 255);
    f.equalizer(64, 0, 64, 1, 90);
    f.song(8, "SONG", 3);
    const auto& bytes = f.bytes();
    // A17 to A21 are records 6 to 8 and B11 is record 64; entry index 11 is listed as Disk Link
    // Style 12.
    const EditScope scope = EditScope::of(parseMemoryList("A17-A21,B11"), EntrySet().set(11));

    // A21 is in scope but holds 255 already, so it gets no line.
    EXPECT_EQ(changeListing(previewChanges(bytes, GlobalEdit::styleRelink(255, scope)).changes),
              (std::vector<std::string>{"A17 style link ZIP (ID5) -> Floppy (FDD)",
                                        "A18 style link code 250 -> Floppy (FDD)",
                                        "Disk Link Style 12 link ZIP (ID5) -> Floppy (FDD)"}));
    EXPECT_EQ(changeListing(previewChanges(bytes, GlobalEdit::midiRelink(0, scope)).changes),
              (std::vector<std::string>{"A21 midi link ID3 -> ID0"}));
    // H-Freq is 1 already and is left out. Position 9 is gain byte 52 + 9 = 61, three below 64
    // (0db).
    EXPECT_EQ(changeListing(
                  previewChanges(bytes, GlobalEdit::equalizer(
                                            {1, 9, 1, 12}, EditScope::of(parseMemoryList("B11"))))
                      .changes),
              (std::vector<std::string>{"B11 L-Freq 200Hz -> 400Hz, L-Gain 0db -> -3db, "
                                        "H-Gain ?(byte 90) -> 0db"}));
}

} // namespace
} // namespace relinkor
