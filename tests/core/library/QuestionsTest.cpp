// The library's questions on one collection (tests/support/QuestionsTree.h):
// a copy, a near-copy, an offline disk and a file gone missing.

#include "core/library/OnlineVolumes.h"
#include "core/library/QuerySql.h"
#include "core/library/QuestionCopies.h"
#include "core/library/QuestionFind.h"
#include "core/library/QuestionReady.h"
#include "core/library/QuestionUnused.h"
#include "core/library/QuestionUses.h"
#include "core/words/DriveCheckText.h"
#include "tests/support/QuestionsTree.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace relinkor;
using namespace relinkor::library;
using relinkor::testing::QuestionsTree;

namespace {

std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

struct UsesCase {
    const char* name;
    const char* wanted;
    // Chooses which kind of name is looked up: true for songs, false for styles. "Intro.mid" as a
    // song finds five gigs, while "INTRO" as a style finds none.
    bool song;
    // "gig memories|entries", by path
    std::vector<std::string> uses;
};

class UsesQuestion : public ::testing::TestWithParam<UsesCase> {};

// Puts one gig's answer on a single line that can be compared: the file name, then "offline" or
// "missing" where they apply, then m and the index for each memory and d and the index for each
// disk link style. An offline gig that uses the style only in its disk link entry 0 reads
// "autumn.ups offline d0".
std::string useText(const GigUse& use) {
    std::string text = fileName(use.gig.path) + (use.gig.online ? "" : " offline") +
                       (use.gig.state == "missing" ? " missing" : "");
    for (const auto memory : use.memories) {
        text += " m" + std::to_string(memory);
    }
    for (const auto entry : use.diskLinkStyles) {
        text += " d" + std::to_string(entry);
    }
    return text;
}

TEST_P(UsesQuestion, ListsEveryGigMemoryAndDiskLinkStyle) {
    QuestionsTree tree;
    auto& db = tree.library->db();
    const auto answer = usesOf(db, OnlineVolumes::of(db), GetParam().wanted, GetParam().song);
    std::vector<std::string> uses;
    for (const auto& use : answer.gigs) {
        uses.push_back(useText(use));
    }
    // The answer is not sorted first, so the order in which usesOf gives the gigs is tested as
    // well.
    EXPECT_EQ(uses, GetParam().uses);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UsesQuestion,
    ::testing::Values(UsesCase{"StyleInMemoriesAndDiskLinkStyles",
                               "pop1.stl",
                               false,
                               {"autumn.ups offline d0", "gone.ups missing m0 d0",
                                "summer-copy.ups m0 d0", "summer-relinked.ups m0 d0",
                                "summer.ups m0 d0", "winter.ups d0"}},
                      UsesCase{"StyleOnlyOnAnOfflineDisk", "OLD", false, {"autumn.ups offline m0"}},
                      UsesCase{"Song",
                               "Intro.mid",
                               true,
                               {"autumn.ups offline m0", "gone.ups missing m0",
                                "summer-copy.ups m0", "summer-relinked.ups m0", "summer.ups m0"}},
                      UsesCase{"SongNameIsNoStyle", "INTRO", false, {}},
                      UsesCase{"NoOne", "NOSUCH", false, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnusedQuestion, ListsTheFilesNoKnownGigUsesAndSaysWhatIsPartial) {
    QuestionsTree tree;
    auto& db = tree.library->db();
    const auto online = OnlineVolumes::of(db);
    // With std::nullopt the question covers the drives without narrowing to one; the second call
    // below narrows it to a single link code.
    const auto answer = unusedFiles(db, online, std::nullopt);
    // ASSERT, because the checks after it read files[0].
    ASSERT_EQ(answer.files.size(), 1u);
    EXPECT_EQ(answer.files[0].path, (tree.zip / "UNUSED.STL").string())
        << "OLD.STL is used by a gig known from its last scan, JAZZ.STL by winter.ups";
    EXPECT_EQ(answer.files[0].size, 4096u);
    // With a single unused file, the total must equal that file's own size.
    EXPECT_EQ(answer.bytes, 4096u);
    EXPECT_EQ(answer.gigsFromEarlierScan, 1u);
    std::vector<std::string> gaps;
    for (const auto& gap : answer.gaps) {
        gaps.push_back(gap.role + " " + gap.why);
    }
    // The gaps tell which offline roots leave the answer partial: one holding gigs, which might
    // use a file listed as unused, and one holding drive files, which might be unused themselves.
    EXPECT_EQ(gaps, (std::vector<std::string>{"gigs offline", "drive offline"}));

    // Asked for the Floppy code alone, the answer loses the gap of the offline ZIP root, so one
    // gap is left of the two above.
    const auto floppy = unusedFiles(db, online, LinkCode{255});
    EXPECT_TRUE(floppy.files.empty());
    EXPECT_EQ(floppy.gaps.size(), 1u) << "only the drawer's gigs: its ZIP root is no Floppy root";
}

TEST(FindQuestion, GivesEachGigPathOnceAndCountsThoseThatCannotBeOpened) {
    QuestionsTree tree;
    auto& db = tree.library->db();
    addQueryFunctions(db);
    const auto answer =
        findMemories(db, OnlineVolumes::of(db), parseQuery("dls:pop1 tempo:90..140 -perf:perf"));
    // Six gigs with three memories each, 18 in all. Memories 1 and 2 are the ones that tempo:90
    // and tempo:140 pick out in QueryCases.h, so both ends of 90..140 must count as inside the
    // range.
    EXPECT_EQ(answer.memories.size(), 6u * 3u);
    const auto paths = gigPathsOf(answer);
    // The 18 memories shrink to four paths, one for each gig that can be opened; with the two
    // counted below they account for all six gigs.
    EXPECT_EQ(paths.paths,
              (std::vector<std::string>{tree.summerCopy.string(), tree.relinked.string(),
                                        tree.summer.string(), tree.winter.string()}));
    EXPECT_EQ(paths.offline, 2u) << "autumn.ups is offline, gone.ups missing";
}

TEST(CopiesQuestion, FindsTheSameBytesAndComparesTheNearCopies) {
    QuestionsTree tree;
    auto& db = tree.library->db();
    const auto answer =
        copiesOf(db, OnlineVolumes::of(db), tree.summer, std::chrono::milliseconds(100));
    ASSERT_EQ(answer.sameBytes.size(), 1u) << "summer.ups itself is left out";
    EXPECT_EQ(answer.sameBytes[0].path, tree.summerCopy.string());
    // summer-copy.ups has the same bytes and is listed above, so it must not appear again among
    // the near-copies.
    ASSERT_EQ(answer.near.size(), 1u) << "other names are no near-copy";
    const auto& near = answer.near[0];
    EXPECT_EQ(near.gig.path, tree.relinked.string());
    // The counts below mean something only if the comparison took place; otherwise the test ends
    // here and prints the reason.
    ASSERT_TRUE(near.compared) << near.reason;
    const auto counts = near.comparison.counts();
    EXPECT_EQ(counts.memories, 1u);
    EXPECT_EQ(counts.styles, 1u);
    EXPECT_EQ(counts.equalizer, 1u);
    EXPECT_EQ(counts.performances, 0u);
}

TEST(CopiesQuestion, SaysANearCopyOnAnOfflineDiskIsNotCompared) {
    QuestionsTree tree;
    // Has to come before OnlineVolumes::of further down, so that the volumes are worked out from
    // the emptied table.
    tree.mounts.table = ""; // every disk unplugged
    auto& db = tree.library->db();
    const auto copy = tree.dir / "elsewhere.ups";
    // Written after the tree was set up, so this gig is a file on disk that the library has no row
    // for.
    relinkor::testing::summerGig().writeTo(copy);
    const auto answer = copiesOf(db, OnlineVolumes::of(db), copy, std::chrono::milliseconds(100));
    // Both summer.ups and summer-copy.ups count here, against one in the test above, because the
    // gig asked about is now a third file. They are found although their disks are offline.
    EXPECT_EQ(answer.sameBytes.size(), 2u);
    ASSERT_EQ(answer.near.size(), 1u);
    EXPECT_FALSE(answer.near[0].compared);
    EXPECT_EQ(answer.near[0].reason, "offline");
}

TEST(ReadyQuestion, SaysWhatIsMissingAndWhereTheLibraryHasIt) {
    QuestionsTree tree;
    auto& db = tree.library->db();
    // The empty list asks about no gig in particular, and the answer then covers the library's
    // gigs; gone.ups, whose file is missing, is not among the lines expected below.
    const auto answer = readiness(db, OnlineVolumes::of(db), {});
    std::vector<std::string> lines;
    for (const auto& gig : answer.gigs) {
        // Each line holds the gig, "ready" if nothing is lacking, then each missing item with its
        // result and the places where the library knows a file of that name. For winter.ups,
        // JAZZ.STL is known at zip/JAZZ.STL on an offline disk, while SNOW has no place at all and
        // so ends after "missing".
        std::string line = fileName(gig.gig.path) + (gig.ready() ? " ready" : "");
        for (const auto& missing : gig.missing) {
            line += " " + missing.item.reference.name + ":" + checkResultText(missing.item.result);
            for (const auto& place : missing.elsewhere) {
                line += " at " + fs::path(place.path).parent_path().filename().string() + "/" +
                        fileName(place.path) + (place.online ? "" : " offline");
            }
        }
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "autumn.ups ready", "summer-copy.ups ready",
                         "summer-relinked.ups POP1.STL:missing at zip/POP1.STL", "summer.ups ready",
                         "winter.ups JAZZ.STL:missing at zip/JAZZ.STL offline SNOW:missing"}));
}

TEST(ReadyQuestion, RefusesAGigTheLibraryDoesNotKnow) {
    QuestionsTree tree;
    auto& db = tree.library->db();
    try {
        // The path is inside the tree's folder but no such gig was ever written, so the refusal
        // must come as an error and not as an empty answer.
        readiness(db, OnlineVolumes::of(db), {tree.dir / "stranger.ups"});
        FAIL() << "an unknown gig was answered";
    } catch (const Error& error) {
        EXPECT_EQ(error.id(), ErrorId::NotInLibrary);
    }
}

} // namespace
