/*
 * Runs the style copy functions against real folders in a temporary tree and compares the files
 * that result, as well as the counts, step reports and messages returned. The fixture makes an
 * empty From and To folder per test; the helpers fill From with content derived from the file
 * name, so a mixed-up or altered copy shows. Batch tests pass a PerformanceTable to the copy
 * functions, while single-file tests call copyStyleFile through a helper that turns its exception
 * into text. Folder listings are compared as whole sets, so a leftover temporary file fails a test
 * just as a missing copy does.
 */
#include "core/styles/StyleCopier.h"

#include "core/format/UpsParser.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::TempDir;
using testing::UpsFixture;

// Returns void because ASSERT_TRUE requires it. A failed write ends this helper and marks the test
// failed, but the calling test still runs on.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

/// Why copyStyleFile did not copy `name`; empty when it did.
std::string reasonNotCopied(const fs::path& from, const fs::path& to, const std::string& name) {
    // Only StyleCopyError counts as a refusal; another exception type passes through and fails the
    // test. Callers treat an empty string as success, so this relies on the error carrying a
    // non-empty message.
    try {
        copyStyleFile(from, to, name);
        return {};
    } catch (const StyleCopyError& error) {
        return error.what();
    }
}

// A file that cannot be opened reads as an empty string. Comparing with styleContent still fails
// then, since that content is never empty.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Content that shows any change of bytes: every byte value, line ends and
/// the name itself.
std::string styleContent(const std::string& name) {
    // The `s` suffix keeps the NUL and the 0x1A after it; as a plain C string the literal would
    // end at the NUL. For "A.STL" the result is 6 + 5 + 4 + 256 + 5 = 276 bytes.
    std::string bytes = "STYLE " + name + "\r\n\0\x1A"s;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes + name;
}

/// Every entry under `folder`, as paths relative to it.
std::set<std::string> everythingUnder(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // generic_string joins with '/', so expected sets can be written like "BUSY.STL/inside".
        // Directories are listed as entries too.
        entries.insert(fs::relative(entry.path(), folder).generic_string());
    }
    return entries;
}

/// 111 Disk Link Styles "DLS001  " ... and every record on an internal style.
PerformanceTable tableOfDiskLinkStyles() {
    PerformanceTable table;
    for (std::size_t entry = 0; entry < table.diskLinkStyleNames.size(); ++entry) {
        char name[32];
        // Entry 0 becomes "DLS001  ", padded to eight characters. The padding must be trimmed by
        // the copier for the name to meet the "DLS001.STL" of diskLinkStyleFile(0).
        std::snprintf(name, sizeof name, "DLS%03zu  ", entry + 1);
        table.diskLinkStyleNames[entry] = name;
    }
    // With no record on the floppy link, a performance copy finds nothing to do until a test
    // changes a record itself.
    table.styleLinks.fill(link::kInternalStyle);
    return table;
}

// Takes the zero-based entry, while the number in the name starts at one: entry 3 is "DLS004.STL".
// It must stay in step with tableOfDiskLinkStyles.
std::string diskLinkStyleFile(std::size_t entry) {
    char name[32];
    std::snprintf(name, sizeof name, "DLS%03zu.STL", entry + 1);
    return name;
}

class StyleCopierTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object per test, so both folders start out empty. The body
    // may use root_ since members are initialised before it runs.
    StyleCopierTest() {
        fs::create_directories(from());
        fs::create_directories(to());
    }
    /// The two folders lie two levels below the root, so that a name that
    /// climbs out of them still lands inside the root, where it is seen.
    fs::path from() const { return root_ / "media" / "disk" / "from"; }
    fs::path to() const { return root_ / "media" / "disk" / "to"; }

    void putSource(const std::string& fileName) {
        writeFile(from() / fileName, styleContent(fileName));
    }
    void putAllDiskLinkStyles() {
        for (std::size_t entry = 0; entry < layout::kDiskLinkStyleCount; ++entry) {
            putSource(diskLinkStyleFile(entry));
        }
    }
    std::set<std::string> toFolder() const { return everythingUnder(to()); }

    TempDir root_;
};

TEST_F(StyleCopierTest, CopiesAllDiskLinkStylesByteForByte) {
    putAllDiskLinkStyles();
    const auto result = copyDiskLinkStyles(tableOfDiskLinkStyles(), from(), to());
    EXPECT_EQ(result, (StyleCopyResult{111, 0}));
    EXPECT_EQ(diskLinkStylesMessage(result), "All Disk Link Styles copied!");
    EXPECT_EQ(toFolder().size(), 111u);
    for (std::size_t entry = 0; entry < layout::kDiskLinkStyleCount; ++entry) {
        const auto name = diskLinkStyleFile(entry);
        EXPECT_EQ(readFile(to() / name), styleContent(name)) << name;
    }
    EXPECT_EQ(everythingUnder(from()).size(), 111u); // the sources stay as they were
}

TEST_F(StyleCopierTest, MissingDiskLinkStylesAreCountedAndTheRestCopied) {
    putAllDiskLinkStyles();
    // The gaps sit at both ends and in the middle, so a loop that starts late, stops early or
    // gives up at the first miss is noticed. The names are expected in table order, and 111 - 5
    // leaves 106 files.
    for (std::size_t entry : {0u, 1u, 50u, 109u, 110u}) {
        fs::remove(from() / diskLinkStyleFile(entry));
    }
    const auto result = copyDiskLinkStyles(tableOfDiskLinkStyles(), from(), to());
    EXPECT_EQ(result,
              (StyleCopyResult{111,
                               5,
                               {diskLinkStyleFile(0), diskLinkStyleFile(1), diskLinkStyleFile(50),
                                diskLinkStyleFile(109), diskLinkStyleFile(110)}}));
    EXPECT_EQ(diskLinkStylesMessage(result), "5 Disk Link Styles NOT copied");
    EXPECT_EQ(toFolder().size(), 106u);
}

TEST_F(StyleCopierTest, ReplacesAnExistingFileWhole) {
    putAllDiskLinkStyles();
    const auto name = diskLinkStyleFile(3);
    writeFile(to() / name, std::string(5000, 'x')); // longer than the new content
    copyDiskLinkStyles(tableOfDiskLinkStyles(), from(), to());
    // The new content is 286 bytes, so overwriting the 5000 bytes in place without truncating
    // would leave a tail of 'x'.
    EXPECT_EQ(readFile(to() / name), styleContent(name));
}

TEST_F(StyleCopierTest, PerformanceLinkStylesAreTheFloppyLinkedRecordsOnly) {
    PerformanceTable table = tableOfDiskLinkStyles();
    auto useStyle = [&table](std::size_t record, const std::string& name, LinkCode code) {
        table.styleNames[record] = name;
        table.styleLinks[record] = code;
    };
    useStyle(3, "SHARED", link::kFloppy); // missing, used by three floppy records
    useStyle(4, "HAVE", link::kFloppy);
    useStyle(10, "SHARED", link::kFloppy);
    useStyle(20, "SHARED", link::kFloppy);
    // This file and the next exist in From, so their absence from To can come only from the link
    // code and not from a missing source.
    useStyle(30, "ON_ZIP", link::kZip);
    useStyle(40, "ON_ID3", 3);
    useStyle(191, " LAST ", link::kFloppy);
    for (const char* name : {"HAVE.STL", "ON_ZIP.STL", "ON_ID3.STL", "LAST.STL"}) {
        putSource(name);
    }

    std::vector<StyleCopyStep> steps;
    const auto result = copyPerformanceLinkStyles(
        table, from(), to(), [&steps](const StyleCopyStep& step) { steps.push_back(step); });

    // Records 3, 4, 10, 20 and 191 are attempted. A missing file is counted and named once per
    // record that uses it, so SHARED.STL appears three times.
    EXPECT_EQ(result, (StyleCopyResult{5, 3, {"SHARED.STL", "SHARED.STL", "SHARED.STL"}}));
    EXPECT_EQ(performanceLinkStylesMessage(result), "3 Performance Link Styles NOT copied");
    EXPECT_EQ(toFolder(), (std::set<std::string>{"HAVE.STL", "LAST.STL"}));
    const std::vector<std::string> expectedOrder = {"SHARED.STL", "HAVE.STL", "SHARED.STL",
                                                    "SHARED.STL", "LAST.STL"};
    // Must be an ASSERT: the loop below indexes expectedOrder by the number of steps.
    ASSERT_EQ(steps.size(), expectedOrder.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].number, i + 1);
        EXPECT_EQ(steps[i].total, 5u);
        EXPECT_EQ(steps[i].fileName, expectedOrder[i]);
        // Failed files get a step as well, with a reason; a copied file has an empty reason.
        // Numbers run from 1 to the total, which is the same in each step.
        EXPECT_EQ(steps[i].copied, expectedOrder[i] != "SHARED.STL") << i;
        EXPECT_EQ(steps[i].reason.empty(), steps[i].copied) << i;
    }
}

TEST_F(StyleCopierTest, NoFloppyLinkedRecordMeansNothingToCopy) {
    putSource("HAVE.STL");
    PerformanceTable table = tableOfDiskLinkStyles();
    table.styleNames[0] = "HAVE";
    // HAVE.STL is there to be copied, so the link code alone keeps it out. With zero attempts and
    // zero failures the message still takes the "All ... copied" form.
    table.styleLinks[0] = link::kZip;
    const auto result = copyPerformanceLinkStyles(table, from(), to());
    EXPECT_EQ(result, (StyleCopyResult{0, 0}));
    EXPECT_EQ(performanceLinkStylesMessage(result), "All Performance Link Styles in UPS copied!");
    EXPECT_TRUE(toFolder().empty());
}

TEST_F(StyleCopierTest, BlankNameIsTriedAsBareExtension) {
    putAllDiskLinkStyles();
    PerformanceTable table = tableOfDiskLinkStyles();
    table.diskLinkStyleNames[7] = "        ";
    table.diskLinkStyleNames[8] = "\0\0\0\0\0\0\0\0"s;

    // Eight spaces and eight NULs both reduce to an empty name, giving ".STL" twice. The entries
    // are tried and reported as missing, not skipped.
    EXPECT_EQ(copyDiskLinkStyles(table, from(), to()), (StyleCopyResult{111, 2, {".STL", ".STL"}}));
    EXPECT_EQ(toFolder().count(".STL"), 0u);

    putSource(".STL");
    // Once the source exists both entries succeed; the second simply replaces the file written by
    // the first.
    EXPECT_EQ(copyDiskLinkStyles(table, from(), to()), (StyleCopyResult{111, 0}));
    EXPECT_EQ(readFile(to() / ".STL"), styleContent(".STL"));
}

TEST_F(StyleCopierTest, DiskLinkStyleNameEndsAtItsFirstNul) {
    putSource("AB.STL");
    // A decoy that would be copied if the NUL were taken for a space instead of the end of the
    // name.
    putSource("AB CD.STL");
    auto fixture = UpsFixture();
    // Both names fill eight bytes. The second loses "/../" at the NUL and then its leading space,
    // so it becomes "AB.STL" too and is not refused as a path.
    fixture.diskLinkStyleName(0, "AB\0CD   "s).diskLinkStyleName(1, " AB\0/../"s);
    const auto& bytes = fixture.bytes();
    const PerformanceTable table = parseUpsData(bytes.data(), bytes.size(), "T.UPS").table;

    std::vector<std::string> names;
    copyDiskLinkStyles(table, from(), to(),
                       [&names](const StyleCopyStep& step) { names.push_back(step.fileName); });
    // Guards the two index accesses that follow.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "AB.STL");
    EXPECT_EQ(names[1], "AB.STL");
    EXPECT_EQ(toFolder(), (std::set<std::string>{"AB.STL"}));
}

// One row: the files put into From, whether asking for "POP1.STL" copies one, and the names then
// expected in To. A copy keeps the spelling of its source, not the one asked for.
struct CaseRow {
    const char* label;
    std::vector<std::string> sourceFiles;
    bool copied;
    std::set<std::string> copiedAs;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the bytes of
// the row.
void PrintTo(const CaseRow& row, std::ostream* os) {
    *os << row.label;
}

// Uses WithParamInterface because StyleCopierTest already derives from ::testing::Test;
// TestWithParam would bring in a second such base.
class StyleCaseRuleTest : public StyleCopierTest, public ::testing::WithParamInterface<CaseRow> {};

TEST_P(StyleCaseRuleTest, ExactNameFirstElseTheOneCaseInsensitiveMatch) {
    const auto& row = GetParam();
    for (const auto& name : row.sourceFiles) {
        putSource(name);
    }
    const std::string reason = reasonNotCopied(from(), to(), "POP1.STL");
    EXPECT_EQ(reason.empty(), row.copied) << reason;
    EXPECT_EQ(toFolder(), row.copiedAs);
    for (const auto& name : row.copiedAs) {
        EXPECT_EQ(readFile(to() / name), styleContent(name));
    }
}

// Rows with two spellings of one name need a file system that tells letter case apart. Labels
// become test names, so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, StyleCaseRuleTest,
    ::testing::Values(
        CaseRow{"ExactName", {"POP1.STL"}, true, {"POP1.STL"}},
        CaseRow{"LowerCaseExtensionUnderItsOwnName", {"POP1.stl"}, true, {"POP1.stl"}},
        CaseRow{"AllLowerCase", {"pop1.stl", "pop2.stl"}, true, {"pop1.stl"}},
        CaseRow{"ExactWinsOverOtherCases", {"POP1.STL", "pop1.stl"}, true, {"POP1.STL"}},
        CaseRow{"SeveralMatchesAreNotCopied", {"pop1.stl", "Pop1.Stl"}, false, {}},
        CaseRow{"NoMatch", {"POP10.STL", "POP1.STY"}, false, {}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(StyleCopierTest, HostileNamesNeverReachOutsideTheFolders) {
    // Files a climbing name would read or overwrite, and one a backslash name
    // would find if it were taken literally.
    const fs::path bait = root_ / "x.STL";
    writeFile(bait, "bait");
    // On POSIX a backslash is an ordinary character, so this file really exists and "a\\b" has to
    // be refused by rule, not for want of a source.
    putSource("a\\b.STL");
    putSource("SAFE.STL");
    const auto before = everythingUnder(root_.path());

    PerformanceTable table = tableOfDiskLinkStyles();
    const char* hostile[] = {"../../x", "/etc/x", "a\\b", "..\\..\\x", "../to/x", "/", ".."};
    std::size_t record = 0;
    for (const char* name : hostile) {
        table.styleNames[record] = name;
        table.styleLinks[record++] = link::kFloppy;
    }
    // Placed after the seven hostile records to show that refusals do not stop the run: eight are
    // attempted and seven are not copied.
    table.styleNames[record] = "SAFE";
    table.styleLinks[record] = link::kFloppy;

    const auto result = copyPerformanceLinkStyles(table, from(), to());

    // ".." gives the plain name "...STL", which the From folder does not hold.
    EXPECT_EQ(result.attempted, std::size(hostile) + 1);
    EXPECT_EQ(result.notCopied, std::size(hostile));
    EXPECT_EQ(result.notCopiedNames.size(), std::size(hostile));
    auto after = before;
    after.insert("media/disk/to/SAFE.STL");
    // Comparing the whole root, not just To, also reveals a file written one or two levels above
    // the folders.
    EXPECT_EQ(everythingUnder(root_.path()), after);
    EXPECT_EQ(readFile(bait), "bait");
    // Joining a path with an absolute one drops the left side, so From / "/etc/x.STL" would be
    // "/etc/x.STL" itself.
    EXPECT_FALSE(fs::exists("/etc/x.STL"));
}

TEST_F(StyleCopierTest, SourceThatIsNoRegularFileIsNotCopied) {
    fs::create_directory(from() / "DIR.STL");
    // Asked for as "LOW.STL", so the directory can be met only through the case-insensitive match,
    // which must check the file type as well.
    fs::create_directory(from() / "low.stl");
    fs::create_symlink(from() / "DIR.STL", from() / "LINK.STL");
    // The target is never created. Creating a symlink does not require its target to exist, so the
    // name is listed although nothing can be read through it.
    fs::create_symlink(from() / "GONE.STL", from() / "DANGLING.STL");
    for (const char* name : {"DIR.STL", "LOW.STL", "LINK.STL", "DANGLING.STL", "GONE.STL"}) {
        EXPECT_FALSE(reasonNotCopied(from(), to(), name).empty()) << name;
    }
    EXPECT_TRUE(toFolder().empty());
}

TEST_F(StyleCopierTest, FailedReplaceLeavesNoPartialFileBehind) {
    putSource("BUSY.STL");
    fs::create_directories(to() / "BUSY.STL" / "inside"); // cannot be replaced by a file
    EXPECT_FALSE(reasonNotCopied(from(), to(), "BUSY.STL").empty());
    // The blocking directory keeps its content, and no temporary file is left beside it.
    EXPECT_EQ(toFolder(), (std::set<std::string>{"BUSY.STL", "BUSY.STL/inside"}));

    EXPECT_FALSE(reasonNotCopied(from(), to() / "missing", "BUSY.STL").empty());
    // A missing To folder is an error; it is not created on the way.
    EXPECT_FALSE(fs::exists(to() / "missing"));
}

TEST_F(StyleCopierTest, CopyOntoItselfKeepsTheBytes) {
    putSource("SAME.STL");
    // Truncating the target before the source was read would lose the bytes here, since both are
    // one file.
    EXPECT_EQ(reasonNotCopied(from(), from(), "SAME.STL"), "");
    EXPECT_EQ(everythingUnder(from()), (std::set<std::string>{"SAME.STL"}));
    EXPECT_EQ(readFile(from() / "SAME.STL"), styleContent("SAME.STL"));
}

TEST_F(StyleCopierTest, FolderWithTrailingSeparatorJoinsTheSame) {
    putSource("POP1.STL");
    // Appending an empty path adds a trailing separator, as in "from/".
    EXPECT_EQ(reasonNotCopied(from() / "", to() / "", "POP1.STL"), "");
    EXPECT_EQ(toFolder(), (std::set<std::string>{"POP1.STL"}));
}

TEST(StyleCopyMessageTest, CountsAreWrittenInDecimalWithoutPadding) {
    // The failing rows carry a count but no names, so the text must come from the count. It also
    // stays plural for 1.
    const std::tuple<StyleSet, StyleCopyResult, const char*> rows[] = {
        {StyleSet::DiskLinkStyles, {111, 0}, "All Disk Link Styles copied!"},
        {StyleSet::DiskLinkStyles, {111, 1}, "1 Disk Link Styles NOT copied"},
        {StyleSet::DiskLinkStyles, {111, 111}, "111 Disk Link Styles NOT copied"},
        {StyleSet::PerformanceLinkStyles, {0, 0}, "All Performance Link Styles in UPS copied!"},
        {StyleSet::PerformanceLinkStyles, {192, 192}, "192 Performance Link Styles NOT copied"},
    };
    for (const auto& [set, result, message] : rows) {
        EXPECT_EQ(styleCopyMessage(set, result), message);
    }
}

} // namespace
// A file several records need is counted once, with how many need it.
TEST_F(StyleCopierTest, TallyCountsEachFileOnce) {
    const std::vector<std::string> names{"A.STL", "B.STL", "A.STL", "C.STL", "A.STL", "B.STL"};
    StyleCopyResult result;
    result.attempted = names.size();
    result.notCopied = 4;
    // One name per failed record, in an order unlike that of `names`, so the tally has to match by
    // name and not by position. Two of the six records succeed, both for B.STL, which makes one
    // copied file.
    result.notCopiedNames = {"A.STL", "C.STL", "A.STL", "A.STL"};
    const StyleFileTally tally = tallyStyleFiles(names, result);
    EXPECT_EQ(tally.filesCopied, 1u); // B.STL
    using Needed = std::pair<std::string, std::size_t>;
    EXPECT_EQ(tally.notCopied, (std::vector<Needed>{{"A.STL", 3}, {"C.STL", 1}}));
}

// One folder under two names is still one folder: nothing would be copied.
TEST_F(StyleCopierTest, TheSameFolderTwiceIsRefused) {
    // The paths differ as text, so comparing strings would let this pair through; the folders
    // themselves must be compared.
    fs::create_symlink(from(), root_ / "alias");
    const struct {
        const char* name;
        fs::path to;
        bool refused;
    } cases[] = {
        {"the same path", from(), true},
        {"another name of it", root_ / "alias", true},
        {"two folders", to(), false},
    };
    for (const auto& c : cases) {
        if (c.refused) {
            // A try block instead of EXPECT_THROW, because the message is checked too. Reaching
            // ADD_FAILURE means nothing was thrown.
            try {
                requireTwoFolders(from(), c.to);
                ADD_FAILURE() << c.name;
            } catch (const StyleCopyError& error) {
                EXPECT_NE(std::string(error.what()).find("From and To are the same folder"),
                          std::string::npos)
                    << c.name;
            }
        } else {
            EXPECT_NO_THROW(requireTwoFolders(from(), c.to)) << c.name;
        }
    }
}

} // namespace relinkor
