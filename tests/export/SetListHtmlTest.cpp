// The page's escaping: markup becomes character references, and what XML
// does not allow (bytes that are no UTF-8, control characters) becomes
// U+FFFD, while every valid character stays as it is.

#include "export/SetListHtml.h"

#include <gtest/gtest.h>
#include <string>

namespace relinkor {
namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class EscapeHtmlTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeHtmlTest, WritesOnlyWhatXmlReadsAsTheText) {
    EXPECT_EQ(escapeHtml(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeHtmlTest,
    ::testing::Values(EscapeCase{"Markup", "<a href=\"x\">'&'</a>",
                                 "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;"},
                      EscapeCase{"ValidSequences", "\u00e9\u20ac\U0001F3B9",
                                 "\u00e9\u20ac\U0001F3B9"},
                      EscapeCase{"StrayByte", "a\xe9z", "a\uFFFDz"},
                      EscapeCase{"ContinuationAlone", "\x80", "\uFFFD"},
                      EscapeCase{"CutAtTheEnd", "a\xe2\x82", "a\uFFFD\uFFFD"},
                      EscapeCase{"Overlong", "\xc0\xbc", "\uFFFD\uFFFD"},
                      EscapeCase{"Surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
                      EscapeCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                      EscapeCase{"ControlCharacters", std::string("a\0b\x1b", 4), "a\uFFFDb\uFFFD"},
                      EscapeCase{"TabAndLineBreaks", "a\tb\r\nc", "a\tb\r\nc"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor
