/*
 * Checks, through tables of rows, how a raw style name becomes a file name, which file names are
 * accepted as plain entries of one folder, and how names are compared without regard to case.
 * Making a name and judging it are separate steps: the first turns odd bytes into some name ending
 * in ".STL", and the second refuses path parts. The comparison tables work on UTF-8, the encoding
 * the first step produces from Windows-1252.
 */
#include "core/styles/StyleFileName.h"

#include "core/text/TextMatch.h"

#include <gtest/gtest.h>
#include <string>

namespace relinkor {
namespace {

using namespace std::string_literals;

// The names are std::string, not const char*, so that rows with an inner NUL keep the bytes behind
// it.
struct NameCase {
    const char* label;
    std::string rawName;
    std::string fileName;
};

void PrintTo(const NameCase& row, std::ostream* os) {
    *os << row.label;
}

class StyleFileNameTest : public ::testing::TestWithParam<NameCase> {};

// The cut at the NUL comes before the trim: "AB  \0CD " is first "AB  " and then "AB". Trimming
// first would leave the two spaces before the NUL in the name.
TEST_P(StyleFileNameTest, TrimsCutsAtNulAndDecodes) {
    EXPECT_EQ(styleFileName(GetParam().rawName), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StyleFileNameTest,
    ::testing::Values(NameCase{"PaddedWithSpaces", "POP1    ", "POP1.STL"},
                      NameCase{"FullEightBytes", "ABCDEFGH", "ABCDEFGH.STL"},
                      NameCase{"InnerSpacesKept", "  AB CD ", "AB CD.STL"},
                      NameCase{"OnlySpacesGiveBareExtension", "        ", ".STL"},
                      NameCase{"EmptyGivesBareExtension", "", ".STL"},
                      NameCase{"EndsAtFirstNul", "AB\0CD   "s, "AB.STL"},
                      NameCase{"LeadingNulGivesBareExtension", "\0XYZ    "s, ".STL"},
                      NameCase{"NulHidesWhatFollows", " A\0/../x"s, "A.STL"},
                      NameCase{"SpacesBeforeNulTrimmed", "AB  \0CD "s, "AB.STL"},
                      NameCase{"OnlySpacesAreTrimmed", "\tA_-.\t  ", "\tA_-.\t.STL"},
                      NameCase{"Windows1252Letters", "\xC9T\xC9    ", "\xC3\x89T\xC3\x89.STL"},
                      NameCase{"Windows1252Euro", "\x80 1", "\xE2\x82\xAC 1.STL"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(PlainFileNameTest, AcceptsOnlyNamesOfOneFolderEntry) {
    // "...STL" is what the raw name ".." turns into, and it is an ordinary file name; only exactly
    // "." and ".." are special. Backslashes are refused like slashes, whatever the platform.
    const std::pair<std::string, bool> rows[] = {{"POP1.STL", true},
                                                 {".STL", true},
                                                 {"...STL", true},
                                                 {"A B.STL", true},
                                                 {"../../x.STL", false},
                                                 {"/etc/x.STL", false},
                                                 {"a\\b.STL", false},
                                                 {"..\\..\\x.STL", false},
                                                 {"A/B.STL", false},
                                                 {"A\0B.STL"s, false},
                                                 {"", false},
                                                 {".", false},
                                                 {"..", false}};
    for (const auto& [name, plain] : rows) {
        EXPECT_EQ(isPlainFileName(name), plain) << name;
    }
}

TEST(SameNameIgnoringCaseTest, FoldsTheLettersOfWindows1252) {
    struct Row {
        std::string a, b;
        bool same;
    };
    // × and ÷ lie 0x20 apart just like É and é, so folding by that offset alone would wrongly pair
    // them, while Ÿ (U+0178) and ÿ (U+00FF) are not 0x20 apart. Some literals are split because a
    // hex escape swallows following hex digits: "\xA0A" would be one escape.
    const Row rows[] = {
        {"POP1.STL", "pop1.stl", true},
        {"POP1.STL", "Pop1.Stl", true},
        {"POP1.STL", "POP1.ST", false},
        {"POP1.STL", "POP2.STL", false},
        {"\xC3\x89T\xC3\x89.STL", "\xC3\xA9t\xC3\xA9.stl", true}, // ÉTÉ / été
        {"\xC5\xA0"
         "A",
         "\xC5\xA1"
         "a",
         true},                          // Š / š
        {"\xC5\xB8", "\xC3\xBF", true},  // Ÿ / ÿ
        {"\xC3\x97", "\xC3\xB7", false}, // × is no letter
        {"\xFF.STL", "\xFF.stl", true},  // invalid UTF-8 kept
        {"\xFF.STL", "\xFE.STL", false},
        {"", "", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(sameNameIgnoringCase(row.a, row.b), row.same) << row.a << " / " << row.b;
    }
}

} // namespace
} // namespace relinkor

namespace relinkor {
namespace {

TEST(StyleFileNameTest, PartsOfNamesAreFoundWithoutRegardToCase) {
    // A part may start anywhere in the text, but spaces count, so "SH OW" does not hold "show". An
    // empty part is found.
    const struct {
        const char* text;
        const char* part;
        bool found;
    } rows[] = {
        {"MY SHOW ", "show", true},
        {"showbiz", "SHOW", true},
        {"CAF\xC3\x89 BAR", "caf\xC3\xA9", true}, // É and é
        {"MY SHOW", "shows", false},
        {"SH OW", "show", false},
        {"A\xFF"
         "B",
         "a\xFF"
         "b",
         true}, // a byte that is no UTF-8 matches itself only
        {"A\xFF"
         "B",
         "a\xFE"
         "b",
         false},
        {"ANY", "", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(containsIgnoringCase(row.text, row.part), row.found)
            << row.text << " / " << row.part;
    }
}

} // namespace
} // namespace relinkor
