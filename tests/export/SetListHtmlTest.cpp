// The page's escaping: markup becomes character references, and what XML
// does not allow (bytes that are no UTF-8, control characters) becomes
// U+FFFD, while every valid character stays as it is. The page written as
// the lists come: each section out as soon as the title is known, the
// title the one list's or "Set lists".

#include "export/SetListHtml.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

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

// Invalid input gives one U+FFFD for each byte, not one per sequence: the cut \xe2\x82 gives two
// and the surrogate U+D800 gives three. The overlong \xc0\xbc would decode to "<" in a lenient
// decoder, so it must not pass through. The control character text states its length, 4, because
// it holds a NUL.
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

// The smallest list that fills a page: one section with one row. The title also goes into a cell,
// so tests look for it inside its h1 or title element rather than on its own.
SetList listTitled(const std::string& title) {
    SetList list;
    list.title = title;
    SetListSection bank{0, {}, "Bank A"};
    SetListRow row;
    row.cells[0] = "A11";
    row.cells[1] = title + " first";
    bank.rows.push_back(row);
    list.sections.push_back(bank);
    return list;
}

// Counts matches that do not overlap. The part must not be empty, since the search would then
// never move forward.
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The pageTitle is compared as it stands in the HTML, so it is given already escaped, while titles
// holds the raw text.
struct PageCase {
    const char* name;
    std::vector<std::string> titles;
    std::string pageTitle;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class SetListPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SetListPageTest, HasTheTitleOfItsOneListOrOfManyAndASectionForEach) {
    std::ostringstream out;
    SetListPage page(out);
    for (const auto& title : GetParam().titles) {
        page.add(listTitled(title));
    }
    // The page is complete only after finish. With no list or just one, this is also the call that
    // settles the title.
    page.finish();
    const std::string html = out.str();

    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the page begins with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(html.find("<title>" + GetParam().pageTitle + "</title>"), std::string::npos) << html;
    EXPECT_EQ(countOf(html, "<section>"), GetParam().titles.size());
    // Zero works as a start because the doctype stands there, so even the first heading lies
    // beyond it.
    std::size_t previous = 0;
    for (const auto& title : GetParam().titles) {
        const std::size_t at = html.find("<h1>" + escapeHtml(title) + "</h1>");
        // Has to end the test on failure, as the position is compared and stored next.
        ASSERT_NE(at, std::string::npos) << title;
        EXPECT_GT(at, previous) << title << ": the sections keep the order of the lists";
        previous = at;
    }
    EXPECT_EQ(countOf(html, "</html>\n"), 1u);
    // The expected ending is 16 characters long: two tags of 7 characters, each with a line break.
    EXPECT_EQ(html.substr(html.size() - 16), "</body>\n</html>\n");
    // The page made at once is the same page.
    std::vector<SetList> lists;
    for (const auto& title : GetParam().titles) {
        lists.push_back(listTitled(title));
    }
    // Holds the incremental writer and the one-call function to identical output, so a change to
    // one must be matched in the other.
    EXPECT_EQ(setListHtml(lists), html);
}

// A page without lists gets the same title as one with several; only a single list lends the page
// its own name.
INSTANTIATE_TEST_SUITE_P(
    Lists, SetListPageTest,
    ::testing::Values(PageCase{"None", {}, "Set lists"}, PageCase{"One", {"gig.ups"}, "gig.ups"},
                      PageCase{"Two", {"gig.ups", "old.ups"}, "Set lists"},
                      PageCase{"Three", {"a.ups", "b.ups", "c.ups"}, "Set lists"},
                      PageCase{"EscapedTitle", {"<a&b>.ups"}, "&lt;a&amp;b&gt;.ups"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SetListPageTest, WritesEachSectionOnceTheTitleIsKnownNotAtTheEnd) {
    std::ostringstream out;
    SetListPage page(out);
    page.add(listTitled("one.ups"));
    EXPECT_EQ(out.str(), "") << "the first list waits: it may be the page's only one";

    // The second list settles the title, so this one call releases the opening of the page and
    // both sections, but not the closing tags.
    page.add(listTitled("two.ups"));
    const std::string afterTwo = out.str();
    EXPECT_NE(afterTwo.find("<title>Set lists</title>"), std::string::npos);
    EXPECT_NE(afterTwo.find("<h1>one.ups</h1>"), std::string::npos);
    EXPECT_NE(afterTwo.find("<h1>two.ups</h1>"), std::string::npos);
    EXPECT_EQ(afterTwo.find("</html>"), std::string::npos);

    page.add(listTitled("three.ups"));
    // The earlier output must be an exact prefix of the new one: a stream cannot take back what
    // has been written.
    EXPECT_EQ(out.str().rfind(afterTwo, 0), 0u) << "what was written stays as it was";
    // The search starts where the earlier output ended, which shows that the third section was
    // written by its own add and did not wait for finish.
    EXPECT_NE(out.str().find("<h1>three.ups</h1>", afterTwo.size()), std::string::npos);
    page.finish();
    EXPECT_EQ(countOf(out.str(), "<section>"), 3u);
}

} // namespace
} // namespace relinkor
