// What the index keeps of each copy for the listing: its link tallies and
// equalizer, read back from the index exactly as a load of the copy gives
// them, a field that is not quite one ignored, and a listing that shows the
// same summaries from the index as from the copies while it opens none of
// them.

#include "core/backups/CopySummary.h"

#include "core/backups/BackupListing.h"
#include "core/backups/BackupStore.h"
#include "core/format/UpsParser.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;
using testing::writeAllBytes;

// Sends made files down two routes and expects equal results. One turns bytes into a summary, the
// summary into an index field and the field back, with a full parse as the reference. The other
// saves the file in a store and describes it twice, first with the summaries in the index and then
// with them stripped, so that the copies themselves must be read. A table of broken fields goes to
// the field parser alone. The files are held as functions, so a test builds its own when it runs.
struct FileCase {
    const char* name;
    std::function<UpsFixture()> make;
};

const FileCase kFiles[] = {
    {"NothingLinked", [] { return UpsFixture(); }},
    {"StylesOnOneTarget",
     [] {
         UpsFixture f;
         // Styles in all 192 records with one code give the highest count a tally may hold; the
         // table of malformed fields has 193 refused.
         for (std::size_t r = 0; r < 192; ++r) {
             f.externalStyle(r, "STYLE", 5);
         }
         return f;
     }},
    {"MixedStylesAndSongs",
     [] {
         UpsFixture f;
         // Three different codes in one tally, with the first and the last style record among
         // those used, so a count that misses either end is noticed.
         f.externalStyle(0, "POP", 255).externalStyle(7, "ROCK", 2).externalStyle(191, "JAZZ", 5);
         f.song(3, "TUNE", 5).song(4, "TUNE2", 5).song(190, "LAST", 6);
         return f;
     }},
    {"TheMixedSummaryCodeStored",
     [] {
         UpsFixture f;
         f.externalStyle(0, "ODD", 250).song(1, "ODD", 250).song(2, "ZIP", 5);
         return f;
     }},
    {"EqualizerOfTheFirstMemory",
     [] {
         UpsFixture f;
         // The second memory gets other values than the first, so a summary that took its
         // equalizer from the wrong memory would not match.
         f.equalizer(0, 1, 69, 1, 61).equalizer(1, 0, 0, 0, 0).externalStyle(0, "POP", 255);
         return f;
     }},
};

// GoogleTest finds this overload through the type's namespace and uses it in its messages; without
// it the parameter would be printed as raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class CopySummaryOfFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(CopySummaryOfFile, ReadsBackFromItsFieldAsTheFileLoads) {
    const auto bytes = GetParam().make().bytes();
    const UpsData data = parseUpsData(bytes.data(), bytes.size(), "gig.ups");

    const auto summary = copySummaryOf(bytes);

    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->statistics, data.statistics);
    EXPECT_EQ(summary->equalizer, data.equalizerBytes);
    const std::string field = copySummaryField(*summary);
    // The field becomes part of a line in the index, where a tab would split it and a line break
    // would end the record early.
    EXPECT_EQ(field.find_first_of("\t\n"), std::string::npos) << field;
    // Both sides are optionals, so a field that fails to parse is unequal to the summary and fails
    // here too.
    EXPECT_EQ(parseCopySummaryField(field), summary) << field;
}

/// The index of `folder` without the summaries of its copies, as a store
/// that did not record them left it.
void dropSummaries(const fs::path& folder) {
    const auto bytes = readAllBytes(folder / "index.txt");
    // The match takes the tab before the field and stops at the next tab or line end. A line
    // ending in "folder=plain", a tab and "summary=-/-/00400040" keeps "folder=plain" as its end,
    // and other lines are untouched.
    const std::string text = std::regex_replace(std::string(bytes.begin(), bytes.end()),
                                                std::regex("\tsummary=[^\t\n]*"), "");
    writeAllBytes(folder / "index.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST_P(CopySummaryOfFile, IsListedFromTheIndexWithoutOpeningTheCopy) {
    TempDir dir;
    const fs::path file = dir / "gig.ups";
    const BackupStore store(dir / "backups");
    UpsFixture tempo;
    // The tempo sets this file apart from the case's own, even from the one with nothing linked;
    // otherwise the second save would add no copy and the list would have one entry.
    tempo.tempo(0, 9);
    store.save(file, tempo.bytes());
    store.save(file, GetParam().make().bytes());

    std::vector<BackupDescription> fromIndex;
    {
        // The recorder lives just for the first description. The second one has to open the copies
        // and must not be held to the same rule.
        testing::RecordingFileSystem recording;
        fromIndex = describeBackups(store, file);
        for (const testing::FileCall& call : recording.calls()) {
            EXPECT_FALSE(call.op == testing::FileCall::Op::Open &&
                         call.path.filename() != "index.txt" && call.path != file)
                << "opened " << call.path;
        }
    }
    dropSummaries(store.folderFor(file));
    const auto fromCopies = describeBackups(store, file);

    ASSERT_EQ(fromIndex.size(), 2u);
    ASSERT_EQ(fromCopies.size(), 2u);
    for (std::size_t i = 0; i < fromIndex.size(); ++i) {
        // Proves that the summaries were really stripped. If they were not, both descriptions
        // would come from the index and their agreement would mean nothing.
        EXPECT_EQ(fromCopies[i].entry.summary, "") << "an index without summaries";
        EXPECT_TRUE(fromIndex[i].readable);
        EXPECT_EQ(fromIndex[i].readable, fromCopies[i].readable);
        EXPECT_EQ(fromIndex[i].styles, fromCopies[i].styles);
        EXPECT_EQ(fromIndex[i].midis, fromCopies[i].midis);
        EXPECT_EQ(fromIndex[i].equalizer, fromCopies[i].equalizer);
        EXPECT_EQ(fromIndex[i].statistics, fromCopies[i].statistics);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CopySummaryOfFile, ::testing::ValuesIn(kFiles),
                         [](const auto& row) { return std::string(row.param.name); });

struct FieldCase {
    const char* name;
    const char* field;
};

// A good field is "summary=" and three parts split by slashes: two tallies and eight lower-case
// hexadecimal digits. A tally is "-" or a comma-separated list such as 05*1, a code of two
// hexadecimal digits and a count from 1 to 192, with the codes ascending and not repeated. The
// rows break these rules one at a time.
const FieldCase kMalformed[] = {
    {"AnotherField", "folder=mount"},
    {"NoParts", "summary="},
    {"TwoParts", "summary=-/-"},
    {"FourParts", "summary=-/-/01020304/-"},
    {"ShortEqualizer", "summary=-/-/0102030"},
    {"LongEqualizer", "summary=-/-/0102030405"},
    {"EqualizerNotHex", "summary=-/-/0102030g"},
    {"EqualizerUpperCase", "summary=-/-/0A020304"},
    {"CodeOfOneDigit", "summary=5*1/-/01020304"},
    {"CodeNotHex", "summary=0x*1/-/01020304"},
    {"NoCountMark", "summary=05:1/-/01020304"},
    {"NoCount", "summary=05*/-/01020304"},
    {"CountZero", "summary=05*0/-/01020304"},
    {"CountBeyondTheRecords", "summary=05*193/-/01020304"},
    {"CountNotANumber", "summary=05*1a/-/01020304"},
    {"CodesOutOfOrder", "summary=06*1,05*1/-/01020304"},
    {"CodeTwice", "summary=05*1,05*1/-/01020304"},
    {"TrailingComma", "summary=05*1,/-/01020304"},
    {"EmptyTally", "summary=/-/01020304"},
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedSummaryField : public ::testing::TestWithParam<FieldCase> {};

// A field that breaks the form gives an empty result rather than an exception or a partly filled
// summary.
TEST_P(MalformedSummaryField, IsNoSummary) {
    EXPECT_FALSE(parseCopySummaryField(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Fields, MalformedSummaryField, ::testing::ValuesIn(kMalformed),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CopySummaryTest, DamagedBytesHaveNone) {
    UpsFixture shortFile(1000);
    EXPECT_FALSE(copySummaryOf(shortFile.bytes()));
    auto notUps = UpsFixture().bytes();
    // Flipping the first byte keeps the length right, so this file is refused for its contents,
    // while the one above is refused for being too short.
    notUps[0] ^= 0xff;
    EXPECT_FALSE(copySummaryOf(notUps));
}

} // namespace
} // namespace relinkor
