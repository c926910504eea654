// Matching names in any letter case, and a filter's text in any case and
// with or without accents.

#include "core/text/TextMatch.h"

#include <gtest/gtest.h>
#include <string>

namespace relinkor {
namespace {

struct NameCase {
    const char* name;
    const char* a;
    const char* b;
    bool same;
};

class SameNameIgnoringCaseTest : public ::testing::TestWithParam<NameCase> {};

// Compares in both orders, since a match must not depend on which name comes first.
TEST_P(SameNameIgnoringCaseTest, ComparesLettersInAnyCase) {
    const auto& c = GetParam();
    EXPECT_EQ(sameNameIgnoringCase(c.a, c.b), c.same);
    EXPECT_EQ(sameNameIgnoringCase(c.b, c.a), c.same);
}

// '@' (0x40) and '`' (0x60) are 0x20 apart like 'A' and 'a', so a folding range that is one too
// wide would match them. An accent makes a different name here, unlike in TextSearch below.
INSTANTIATE_TEST_SUITE_P(
    Names, SameNameIgnoringCaseTest,
    ::testing::Values(NameCase{"Equal", "zip", "zip", true},
                      NameCase{"OtherCase", "gig.XLSX", "gig.xlsx", true},
                      NameCase{"Longer", "zip", "zips", false},
                      NameCase{"OtherLetter", "fdd", "hdd", false},
                      // '@' and '`' sit beside the letters: no case of each other
                      NameCase{"NeighboursOfLetters", "@", "`", false},
                      NameCase{"Windows1252Letter", "\xC3\xA9", "\xC3\x89", true}, // é, É
                      NameCase{"AccentIsNoCase", "e", "\xC3\xA9", false},          // e, é
                      NameCase{"Empty", "", "", true}),
    [](const auto& row) { return std::string(row.param.name); });

// `wanted` is what the search is built from, and `text` is what it looks through.
struct SearchCase {
    const char* name;
    const char* text;
    const char* wanted;
    bool found;
};

class TextSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TextSearchTest, FindsTheTypedTextInAnyCaseWithOrWithoutAccents) {
    const auto& c = GetParam();
    EXPECT_EQ(TextSearch(c.wanted).foundIn(c.text), c.found);
}

// Folding can lengthen text: ß becomes "ss" and Œ becomes "oe", so "STRASSE" is found in "Straße".
// What is no accented letter stays as it is: × does not turn into x, and a lone \xC3 at the end of
// "Caf" is not read as an e. Greek letters still match themselves.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextSearchTest,
    ::testing::Values(
        SearchCase{"NothingWanted", "POP1", "", true},
        SearchCase{"OtherCase", "ZIP (ID5)", "zip (id", true},
        SearchCase{"AccentTypedWithout", "Caf\xC3\xA9 Bossa", "cafe", true},       // Café
        SearchCase{"AccentTypedWith", "CAFE BOSSA", "caf\xC3\xA9", true},          // café
        SearchCase{"UpperAccent", "\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", true}, // ÉTÉ, été
        SearchCase{"Ligature", "\xC5\x92uvre", "oeuvre", true},                    // Œuvre
        SearchCase{"SharpS",
                   "Stra\xC3\x9F"
                   "e",
                   "STRASSE", true},                                // Straße
        SearchCase{"BeyondLatin1", "\xC5\xA0umadija", "sum", true}, // Šumadija
        SearchCase{"ThornInAnyCase",
                   "\xC3\x9E"
                   "orn",
                   "\xC3\xBE"
                   "or",
                   true}, // Þorn, þor
        SearchCase{"SignStays",
                   "2\xC3\x97"
                   "3",
                   "2x3", false}, // 2×3
        SearchCase{"Missing", "POP1", "rock", false},
        SearchCase{"CutCharacterStays", "Caf\xC3", "cafe", false},
        SearchCase{"OtherScriptStays", "\xCE\xB1\xCE\xB2", "\xCE\xB1", true}), // αβ, α
    [](const auto& row) { return std::string(row.param.name); });

// empty() tells that no text is wanted, which holds for a default-built search as well as for one
// built from "". Such a search does not reject texts: the NothingWanted row finds it in "POP1".
TEST(TextSearchTest, NothingWantedIsEmpty) {
    EXPECT_TRUE(TextSearch().empty());
    EXPECT_TRUE(TextSearch("").empty());
    EXPECT_FALSE(TextSearch("a").empty());
}

} // namespace
} // namespace relinkor
