// `list --html`: one standalone page that parses as XML, hostile names as
// text, every memory in exactly one row.

#include "tests/cli/CliRunner.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace relinkor::testing {
namespace {

// The pages that `list --html` prints are checked mostly by parsing them, not by searching the
// markup: readBack saves a page, runs a Python script over it and returns the lines the script
// prints. Those lines start with ELEMENTS, TITLE or BANK, or else are tab-separated rows, and
// startsWith tells them apart. For a page of one file, rowsOf leaves the rows alone, so that row n
// belongs to record n. File names have a parameterized test of their own, which runs the tool
// inside the folder.
bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

/// The page `html`, read back by xml.etree: its lines as read_setlist_html.py prints them.
std::vector<std::string> readBack(const TempDir& dir, const std::string& html) {
    const auto page = dir / "setlist.html";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the script opens it.
    std::ofstream(page, std::ios::binary) << html;
    const ProcessRun run = runProgram(RELINKOR_PYTHON, {RELINKOR_READ_SETLIST, page.string()});
    // An ASSERT cannot be used in a function that returns a value, so after a failed parse the
    // callers still get whatever lines were printed.
    EXPECT_EQ(run.status, 0) << run.err;
    return linesOf(run.out);
}

// A row begins with its group label, such as A11, so no performance or song name can make it look
// like one of the three prefixed kinds.
std::vector<std::string> rowsOf(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(rows), [](const auto& line) {
        return !startsWith(line, "ELEMENTS ") && !startsWith(line, "TITLE ") &&
               !startsWith(line, "BANK ");
    });
    return rows;
}

TEST(ListHtmlTest, HostileNamesComeBackAsTheSameTextAndNeverAsElements) {
    TempDir dir;
    UpsFixture fixture;
    // The length 4 keeps the zero byte inside the second name; built from the bare literal, the
    // string would end after "NU".
    fixture.performanceName(0, "<script>")
        .externalStyle(0, "A&B", 5)
        .song(0, "\"q'\"", 255)
        .performanceName(1, std::string("NU\0L", 4))
        .performanceName(2, "</td>&am")
        .styleName(2, "<b>", '\0')
        .midiLink(2, 6);
    fixture.writeTo(dir / "gig.ups");

    const CliRun run = runCli({"list", (dir / "gig.ups").string(), "--html"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(startsWith(run.out, "<!DOCTYPE html>\n"));
    EXPECT_NE(run.out.find("@media print"), std::string::npos);

    const auto lines = readBack(dir, run.out);
    ASSERT_FALSE(lines.empty());
    // The names include <script> and <b>; if either were written unescaped, script or b would join
    // this list.
    EXPECT_EQ(lines[0], "ELEMENTS body caption h1 head html meta section style table tbody td "
                        "th thead title tr");
    const auto rows = rowsOf(lines);
    ASSERT_EQ(rows.size(), 192u);
    EXPECT_EQ(rows[0], "A11\t<script>\tA&B\t120 bps\t\"q'\"\tZIP (ID5)\tFloppy (FDD)");
    // Without a song: the song cell empty, the midi link only where its byte is not 0.
    EXPECT_EQ(rows[1], "A12\tNU\uFFFDL\t\t120 bps\t\tInternal\t");
    EXPECT_EQ(rows[2], "A13\t</td>&am\t<b>\t120 bps\t\tInternal\tID6 (no song)");
}

TEST(ListHtmlTest, EveryMemoryIsInExactlyOneRowOfItsBankAndEachFileHasASection) {
    TempDir dir;
    UpsFixture().writeTo(dir / "gig.ups");
    // Only this file names record 191, so the search for LAST at the end can match nothing but a
    // row of the second file's section.
    UpsFixture().performanceName(191, "LAST").writeTo(dir / "old.ups");

    const CliRun run = runCli({"list", "--html", (dir / "gig.ups").string(),
                               (dir / "missing.ups").string(), (dir / "old.ups").string()});
    EXPECT_EQ(run.status, 1); // the missing file is reported, the others are listed
    EXPECT_NE(run.err.find("missing.ups"), std::string::npos) << run.err;

    const auto lines = readBack(dir, run.out);
    std::vector<std::string> titles;
    std::vector<std::string> banks;
    std::map<std::string, int> labelCounts;
    for (const auto& line : lines) {
        if (startsWith(line, "TITLE ")) {
            titles.push_back(line);
        } else if (startsWith(line, "BANK ")) {
            banks.push_back(line.substr(5));
        } else if (!startsWith(line, "ELEMENTS ")) {
            // The key is the text before the first tab, the group label. A label not seen before
            // starts at 0.
            ++labelCounts[line.substr(0, line.find('\t'))];
        }
    }
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(titles[0].find("gig.ups \u2014 printed "), std::string::npos) << titles[0];
    EXPECT_NE(titles[1].find("old.ups \u2014 printed "), std::string::npos) << titles[1];
    // The order matters too: the three banks of one file come together before those of the next,
    // and the missing file adds none.
    EXPECT_EQ(banks, (std::vector<std::string>{"Bank A", "Bank B", "Bank C", "Bank A", "Bank B",
                                               "Bank C"}));
    // 192 different labels with a count of 2 each make 384 rows, so a row that is lost or doubled
    // in either section is noticed.
    ASSERT_EQ(labelCounts.size(), 192u);
    for (const auto& [label, count] : labelCounts) {
        EXPECT_EQ(count, 2) << label << ": once in each file's section";
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "C88\tLAST\t\t120 bps\t\tInternal\t"),
              lines.end());
}

// A file's name is any bytes: in the page, each byte that is no UTF-8 reads
// as U+FFFD, as a name's control characters do, and the page stays XML.
struct FileNameCase {
    const char* name;
    // The raw bytes, used both to create the file and as the command's argument.
    std::string file;
    std::string shown;
};

void PrintTo(const FileNameCase& c, std::ostream* os) {
    *os << c.name;
}

class ListHtmlFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(ListHtmlFileNameTest, TheTitleIsTheNameAsText) {
    TempDir dir;
    UpsFixture().writeTo(dir / GetParam().file);

    // With the folder as working folder, the argument holds the case's bytes alone and no
    // temporary path gets into the title.
    ProgramOptions inFolder;
    inFolder.workingFolder = dir.path();

    const CliRun run = runProgram(RELINKOR_CLI_PATH, {"list", GetParam().file, "--html"}, inFolder);
    ASSERT_EQ(run.status, 0) << run.err;

    const auto lines = readBack(dir, run.out);
    const auto title = std::find_if(lines.begin(), lines.end(),
                                    [](const auto& line) { return startsWith(line, "TITLE "); });
    ASSERT_NE(title, lines.end());
    // The comparison ends before the date, which changes with the day of the run.
    EXPECT_TRUE(startsWith(*title, "TITLE " + GetParam().shown + " \u2014 printed ")) << *title;
}

// Each bad byte counts by itself: \xe2\x82 lacks its third byte and gives two U+FFFD, not one.
// \xc0\xaf is a two-byte form of "/", and \xed\xa0\x80 would be U+D800; UTF-8 allows neither, so
// they give two and three.
INSTANTIATE_TEST_SUITE_P(
    Names, ListHtmlFileNameTest,
    ::testing::Values(FileNameCase{"Utf8", "gig\u00e9.ups", "gig\u00e9.ups"},
                      FileNameCase{"Latin1Byte", "gig\xe9.ups", "gig\uFFFD.ups"},
                      FileNameCase{"CutSequence", "gig\xe2\x82.ups", "gig\uFFFD\uFFFD.ups"},
                      FileNameCase{"Overlong", "\xc0\xafgig.ups", "\uFFFD\uFFFDgig.ups"},
                      FileNameCase{"Surrogate", "\xed\xa0\x80.ups", "\uFFFD\uFFFD\uFFFD.ups"},
                      FileNameCase{"ControlCharacter", "gig\x01.ups", "gig\uFFFD.ups"},
                      FileNameCase{"MarkupAndBadByte", "<b>&\xff.ups", "<b>&\uFFFD.ups"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ListHtmlTest, IsRefusedTogetherWithTsv) {
    TempDir dir;
    UpsFixture().writeTo(dir / "gig.ups");
    const CliRun run = runCli({"list", (dir / "gig.ups").string(), "--html", "--tsv"});
    // Status 2 marks a wrong command line, as against 1 for a file that fails, and no part of a
    // page may have been printed by then.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace relinkor::testing
