/*
 * Checks how link codes become texts and how target names become codes. One parameterized test
 * compares the summary text and the single link's text of a code; another looks names up in mixed
 * letter case and tries names that must give nothing. The two directions are no inverses: code 5
 * is shown as "ZIP (ID5)", but it is found by the name "zip".
 */
#include "core/format/LinkCode.h"

#include "tests/support/NoTarget.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

// The two texts part only at code 250, which a summary calls mixed and a single link calls
// Internal.
struct CodeTexts {
    int code;
    const char* summaryText;
    const char* linkText;
};

void PrintTo(const CodeTexts& row, std::ostream* os) {
    *os << "code " << row.code;
}

class LinkCodeTextTest : public ::testing::TestWithParam<CodeTexts> {};

TEST_P(LinkCodeTextTest, SummaryAndLinkTexts) {
    const auto& row = GetParam();
    EXPECT_EQ(summaryCodeText(static_cast<LinkCode>(row.code)), row.summaryText);
    EXPECT_EQ(linkCodeText(static_cast<LinkCode>(row.code)), row.linkText);
}

INSTANTIATE_TEST_SUITE_P(
    AllMeaningfulCodesAndSomeOthers, LinkCodeTextTest,
    ::testing::Values(
        CodeTexts{0, "ID0", "ID0"}, CodeTexts{1, "ID1", "ID1"}, CodeTexts{2, "ID2", "ID2"},
        CodeTexts{3, "ID3", "ID3"}, CodeTexts{4, "ID4", "ID4"},
        CodeTexts{5, "ZIP (ID5)", "ZIP (ID5)"}, CodeTexts{6, "ID6", "ID6"},
        CodeTexts{testing::codeThatIsNoTarget(), "Internal", "Internal"},
        CodeTexts{100, "Internal", "Internal"}, CodeTexts{250, "Mixed ID's", "Internal"},
        CodeTexts{254, "Internal", "Internal"}, CodeTexts{255, "Floppy (FDD)", "Floppy (FDD)"}),
    [](const ::testing::TestParamInfo<CodeTexts>& row) {
        // GoogleTest needs a distinct name for each row, so a code may be listed only once.
        return "Code" + std::to_string(row.param.code);
    });

TEST(LinkTargetTest, NamesMapToCodesInAnyLetterCase) {
    const std::pair<const char*, int> rows[] = {{"ID0", 0}, {"id1", 1},      {"Id2", 2},
                                                {"ID3", 3}, {"id4", 4},      {"zip", 5},
                                                {"ID6", 6}, {"FLOPPY", 255}, {"floppy", 255}};
    for (const auto& [name, code] : rows) {
        ASSERT_TRUE(linkTargetByName(name).has_value()) << name;
        EXPECT_EQ(*linkTargetByName(name), code) << name;
    }
    // Texts made for display, such as "ZIP (ID5)", are not accepted as names.
    for (const std::string& bad :
         {std::string(), std::string("ID5"), testing::nameThatIsNoTarget(), std::string("internal"),
          std::string("ZIP (ID5)"), std::string("FDD")}) {
        EXPECT_FALSE(linkTargetByName(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace relinkor
