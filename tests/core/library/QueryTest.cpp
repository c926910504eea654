// The query language: every row of the shared table found alike by the
// library's SQL and by the matcher over one memory's facts, and each kind of
// mistake reported with its word.

#include "core/library/Query.h"

#include "core/library/OnlineVolumes.h"
#include "core/library/QuerySql.h"
#include "core/library/QuestionFind.h"
#include "tests/core/library/QueryCases.h"
#include "tests/support/QuestionsTree.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace relinkor;
using namespace relinkor::library;
using relinkor::testing::QueryCase;

namespace {

// Builds the label form the table uses: summer-copy.ups in the folder sub with memory 0 gives
// "summer-copy.ups:0". The folder is dropped, so two gigs with the same file name could not be
// told apart.
std::string labelOf(const FoundMemory& found) {
    return std::filesystem::path(found.gig.path).filename().string() + ":" +
           std::to_string(found.memory);
}

// Sorts its own copy and keeps duplicates, so a memory found twice makes the comparison with the
// table fail.
std::vector<std::string> sorted(std::vector<std::string> labels) {
    std::sort(labels.begin(), labels.end());
    return labels;
}

class QueryTable : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryTable, FindsItsMemoriesInTheLibraryAndInMemory) {
    relinkor::testing::QuestionsTree tree;
    auto& db = tree.library->db();
    addQueryFunctions(db);
    // One set of online volumes serves both ways of answering, so that a difference between them
    // cannot come from the disks.
    const auto online = OnlineVolumes::of(db);
    const Query query = parseQuery(GetParam().query);

    std::vector<std::string> bySql;
    for (const auto& found : findMemories(db, online, query).memories) {
        bySql.push_back(labelOf(found));
    }
    // EXPECT rather than ASSERT, so the matcher is still tried when the SQL gives a wrong answer,
    // and the output shows which of the two is off.
    EXPECT_EQ(sorted(bySql), GetParam().memories) << "SQL: " << GetParam().query;

    std::vector<std::string> byMatcher;
    // memoryFactsOf gets no query, so the choice here rests on matches() alone.
    for (const auto& [found, facts] : memoryFactsOf(db, online)) {
        if (matches(query, facts)) {
            byMatcher.push_back(labelOf(found));
        }
    }
    EXPECT_EQ(sorted(byMatcher), GetParam().memories) << "matcher: " << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(Queries, QueryTable, ::testing::ValuesIn(relinkor::testing::queryCases()),
                         [](const auto& row) { return std::string(row.param.name); });

struct Mistake {
    const char* name;
    const char* query;
    // The whole offending term with its field and any leading minus, without the rest of the
    // query: "pop colour:red" gives "colour:red", and "-link:ID9" stays as it is.
    const char* word;
};

class QueryMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(QueryMistakes, NameTheWord) {
    try {
        parseQuery(GetParam().query);
        FAIL() << GetParam().query << " was taken";
    } catch (const QueryError& error) {
        EXPECT_EQ(error.id(), ErrorId::QueryMistake);
        // Ends the test when there are no arguments, since the next check reads values[0].
        ASSERT_FALSE(error.args().values.empty());
        EXPECT_EQ(error.args().values[0], GetParam().word);
        EXPECT_NE(std::string(error.what()).find(GetParam().word), std::string::npos)
            << error.what();
    }
}

// A range may leave one end open, as "tempo:..95" does in the shared table, but "tempo:.." leaves
// both open and must be refused. "tempo:130..90" must be refused because it starts above its end.
INSTANTIATE_TEST_SUITE_P(
    Words, QueryMistakes,
    ::testing::Values(Mistake{"UnknownField", "pop colour:red", "colour:red"},
                      Mistake{"TempoNoNumber", "tempo:fast", "tempo:fast"},
                      Mistake{"TempoOutOfRange", "tempo:100..300", "tempo:100..300"},
                      Mistake{"TempoBackwards", "tempo:130..90", "tempo:130..90"},
                      Mistake{"TempoBothEndsOpen", "tempo:..", "tempo:.."},
                      Mistake{"LinkNoTarget", "-link:ID9", "-link:ID9"},
                      Mistake{"UnknownState", "state:gone", "state:gone"},
                      Mistake{"EmptyValue", "perf:", "perf:"},
                      Mistake{"EmptyAlternative", "style:a,,b", "style:a,,b"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
