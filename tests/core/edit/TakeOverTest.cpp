// Taking fields of file B over into chosen records of file A: only the
// chosen one-byte fields of the chosen records are written, under the
// relinks' rules; names and tempos never; undo gives A back byte for byte.

#include "core/edit/TakeOver.h"

#include "core/format/UpsError.h"
#include "core/history/EditHistory.h"
#include "core/words/CompareText.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace relinkor {
namespace {

using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;
using Bytes = std::vector<std::uint8_t>;

/// A and B differ in every way a take-over meets, record by record:
/// A11 style link (taken), A12 internal style (left), A13 other style names
/// (left unless asked), A14 a link no relink writes (left), A15 midi link
/// (taken), A16 no song (left), A17 L-Gain (taken) and an H-Freq byte without
/// an entry (left), A18 performance name and tempo (never), Disk Link Style
/// 12 link (taken), 13 link with another name (left unless asked).
struct Pair {
    UpsFixture a;
    UpsFixture b;
    Pair() {
        a.externalStyle(0, "POP1", 5);
        b.externalStyle(0, "POP1", 255);
        b.externalStyle(1, "POP1", 3);
        a.externalStyle(2, "POP1", 5);
        b.externalStyle(2, "ROCK", 3);
        a.externalStyle(3, "POP1", 5);
        b.externalStyle(3, "POP1", 250);
        a.song(4, "SONG1", 5);
        b.song(4, "SONG1", 0);
        b.song(5, "SONG1", 3);
        b.bytes()[4834] = 67;
        b.bytes()[4835] = 9;
        b.performanceName(7, "BALLAD").tempo(7, 99);
        b.diskLinkStyleLink(11, 255);
        b.diskLinkStyleName(12, "ROCK").diskLinkStyleLink(12, 3);
    }
};

std::map<std::size_t, std::uint8_t> patchMap(const std::vector<BytePatch>& patches) {
    std::map<std::size_t, std::uint8_t> map;
    for (const BytePatch& patch : patches) {
        map[patch.offset] = patch.value;
    }
    return map;
}

std::vector<std::string> skipLines(const TakeOverPlan& plan) {
    std::vector<std::string> lines;
    for (const TakeOverSkip& skip : plan.skipped) {
        lines.push_back(skipText(skip));
    }
    return lines;
}

TEST(TakeOverPlanTest, TakesOnlyWhatARelinkOrAnEqualizerEditWrites) {
    const Pair files;
    const TakeOverPlan plan = planTakeOver(files.a.bytes(), files.b.bytes(), {});
    using M = std::map<std::size_t, std::uint8_t>;
    EXPECT_EQ(patchMap(plan.patches), (M{{2364, 255}, {4187, 0}, {4834, 67}, {741, 255}}));
    EXPECT_EQ(skipLines(plan), (std::vector<std::string>{
                                   "A12 style link: its style is internal",
                                   "A13 style link: the two memories name other styles",
                                   "A14 style link: the other file's value is none the program "
                                   "writes",
                                   "A16 midi link: it has no song",
                                   "A17 H-Freq: the other file's value is none the program writes",
                                   "Disk Link Style 13 link: the two Disk Link Styles name other "
                                   "styles",
                               }));
    EXPECT_EQ(takeOverName("old.ups", files.a.bytes(), plan.patches),
              "Take over from old.ups, 3 memories, 1 Disk Link Style");
}

TEST(TakeOverPlanTest, EvenIfNamesDifferTakesThoseLinksToo) {
    const Pair files;
    TakeOverRequest request;
    request.evenIfNamesDiffer = true;
    const auto patches = patchMap(planTakeOver(files.a.bytes(), files.b.bytes(), request).patches);
    EXPECT_EQ(patches.at(3276), 3);
    EXPECT_EQ(patches.at(753), 3);
    EXPECT_EQ(patches.size(), 6u);
}

TEST(TakeOverPlanTest, KeepsToTheChosenFieldsAndRecords) {
    const Pair files;
    using M = std::map<std::size_t, std::uint8_t>;
    TakeOverRequest styles;
    styles.fields = {true, false, false, false};
    EXPECT_EQ(patchMap(planTakeOver(files.a.bytes(), files.b.bytes(), styles).patches),
              (M{{2364, 255}}));
    TakeOverRequest dls;
    dls.fields = {false, false, false, true};
    EXPECT_EQ(patchMap(planTakeOver(files.a.bytes(), files.b.bytes(), dls).patches),
              (M{{741, 255}}));
    RecordSet a15andA17;
    a15andA17.set(4).set(6);
    TakeOverRequest scoped;
    scoped.scope = EditScope::of(a15andA17);
    EXPECT_EQ(patchMap(planTakeOver(files.a.bytes(), files.b.bytes(), scoped).patches),
              (M{{4187, 0}, {4834, 67}}));
}

class TakeOverFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        files_.a.writeTo(a_);
        files_.b.writeTo(b_);
    }
    TempDir dir_;
    std::filesystem::path a_ = dir_ / "gig.ups";
    std::filesystem::path b_ = dir_ / "old.ups";
    Pair files_;
};

TEST_F(TakeOverFileTest, WritesOnlyThePlannedBytesAndUndoGivesTheFileBack) {
    TakeOverRequest request;
    request.sourceName = "old.ups";
    const TakeOverOutcome outcome = takeOver(a_, b_, files_.b.bytes(), request);

    Bytes expected = files_.a.bytes();
    expected[2364] = 255;
    expected[4187] = 0;
    expected[4834] = 67;
    expected[741] = 255;
    const Bytes written = readAllBytes(a_);
    EXPECT_TRUE(written == expected);
    EXPECT_EQ(takeOverName("old.ups", outcome.fields),
              "Take over from old.ups, 3 memories, 1 Disk Link Style");
    EXPECT_EQ(outcome.change.changes.size(), 4u);
    // The performance name and the tempo of A18 stay A's.
    EXPECT_EQ(written[5372], 120);
    EXPECT_TRUE(std::equal(written.begin() + 5490, written.begin() + 5498,
                           files_.a.bytes().begin() + 5490));

    undoChanges(a_, outcome.change.changes);
    EXPECT_TRUE(readAllBytes(a_) == files_.a.bytes());
}

TEST_F(TakeOverFileTest, RefusesWhenTheOtherFileChangedSinceTheCompare) {
    const Bytes compared = files_.b.bytes();
    UpsFixture changed = files_.b;
    changed.diskLinkStyleLink(20, 0).writeTo(b_);
    try {
        takeOver(a_, b_, compared, {});
        ADD_FAILURE() << "the take-over went ahead";
    } catch (const UpsError& error) {
        EXPECT_EQ(error.id(), ErrorId::SourceChanged);
        EXPECT_EQ(std::string(error.what()),
                  "old.ups has changed since the files were compared: compare them again before "
                  "taking anything over. Nothing was written.");
    }
    EXPECT_TRUE(readAllBytes(a_) == files_.a.bytes());
}

} // namespace
} // namespace relinkor
