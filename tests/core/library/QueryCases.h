/*
 * Supplies the rows that a parameterized test runs the query language against. A row pairs one
 * query text with the exact set of memories it must select, so a test can parse the query, label
 * what it found, sort the labels and compare whole vectors. The rows hold no logic and reach
 * callers through one function that returns a shared, read-only table. The expected results depend
 * on the gigs in the test tree, so a change to that tree can alter many rows at once.
 */
#pragma once
// The query language as a table: each query on the collection of
// tests/support/QuestionsTree.h and the memories it must find, each as the
// gig's file name and the memory's index ("summer.ups:0" is A11 of
// summer.ups). Shared by every front end that filters with a query.

#include <string>
#include <vector>

namespace relinkor::testing {

struct QueryCase {
    // Ends up as a GoogleTest parameter name in QueryTest.cpp, so it may hold only letters, digits
    // and underscores and must be unique in the table.
    const char* name;
    const char* query;
    // Compared as a whole with sorted labels, so a list out of order fails even when the query is
    // right. The order is by byte: '-' (0x2D) comes before '.' (0x2E), which puts
    // summer-copy.ups:0 ahead of summer.ups:0. An empty list means that nothing may match.
    std::vector<std::string> memories; // sorted
};

inline const std::vector<QueryCase>& queryCases() {
    // Built on the first call and shared by later ones, so callers can hold the reference. In the
    // rows a space narrows and a comma widens: "opener" finds three memories, and "opener,pop1"
    // adds gone.ups:0.
    static const std::vector<QueryCase> cases{
        {"BareWordInAnyName",
         "opener",
         {"summer-copy.ups:0", "summer-relinked.ups:0", "summer.ups:0"}},
        {"BareWordInTwoNamesOfOneMemoryFindsItOnce",
         "op",
         {"gone.ups:0", "summer-copy.ups:0", "summer-relinked.ups:0", "summer.ups:0"}},
        {"TwoWordsMetByOneMemoryFindItOnce",
         "opener,pop1",
         {"gone.ups:0", "summer-copy.ups:0", "summer-relinked.ups:0", "summer.ups:0"}},
        {"LetterCaseIgnored",
         "OpEnEr",
         {"summer-copy.ups:0", "summer-relinked.ups:0", "summer.ups:0"}},
        {"AccentsIgnoredInTheName",
         "cafe",
         {"autumn.ups:1", "gone.ups:1", "summer-copy.ups:1", "summer-relinked.ups:1",
          "summer.ups:1", "winter.ups:1"}},
        {"AccentsIgnoredInTheQuery",
         "CAFÉ",
         {"autumn.ups:1", "gone.ups:1", "summer-copy.ups:1", "summer-relinked.ups:1",
          "summer.ups:1", "winter.ups:1"}},
        {"FieldsTogether",
         "perf:finale tempo:140",
         {"autumn.ups:2", "gone.ups:2", "summer-copy.ups:2", "summer-relinked.ups:2",
          "summer.ups:2", "winter.ups:2"}},
        {"TempoRange",
         "tempo:85..95",
         {"autumn.ups:1", "gone.ups:1", "summer-copy.ups:1", "summer-relinked.ups:1",
          "summer.ups:1", "winter.ups:1"}},
        {"TempoOpenBelow",
         "tempo:..95 perf:caf",
         {"autumn.ups:1", "gone.ups:1", "summer-copy.ups:1", "summer-relinked.ups:1",
          "summer.ups:1", "winter.ups:1"}},
        {"TempoOpenAbove",
         "tempo:129.. gig:s*",
         {"summer-copy.ups:2", "summer-relinked.ups:2", "summer.ups:2"}},
        {"StyleLinkByTargetName", "style:pop1 link:floppy", {"summer-relinked.ups:0"}},
        {"NegatedGlob",
         "style:pop1 -gig:summer-relinked.ups",
         {"gone.ups:0", "summer-copy.ups:0", "summer.ups:0"}},
        {"CommaMeansEither", "style:jazz,old", {"autumn.ups:0", "winter.ups:0"}},
        {"EitherOfTwoNames",
         "perf:opener,winter",
         {"summer-copy.ups:0", "summer-relinked.ups:0", "summer.ups:0", "winter.ups:0"}},
        {"GlobWithASlashMeetsTheWholePath", "gig:*/sub/* perf:opener", {"summer-copy.ups:0"}},
        {"GlobWithoutASlashMeetsTheFileName",
         "gig:SUMMER*.UPS perf:opener",
         {"summer-copy.ups:0", "summer-relinked.ups:0", "summer.ups:0"}},
        {"GlobWithoutWildcardsIsTheWholeName", "gig:summer.ups perf:opener", {"summer.ups:0"}},
        {"OfflineGigByState", "song:intro midi:zip state:offline", {"autumn.ups:0"}},
        {"MissingGigByState", "song:intro state:missing", {"gone.ups:0"}},
        {"DiskLinkStyleAndVolume", "dls:pop1 perf:finale volume:7e8f", {"autumn.ups:2"}},
        {"NegationsTogether",
         "-perf:perf perf:e -tempo:90",
         {"autumn.ups:2", "gone.ups:0", "gone.ups:2", "summer-copy.ups:0", "summer-copy.ups:2",
          "summer-relinked.ups:0", "summer-relinked.ups:2", "summer.ups:0", "summer.ups:2",
          "winter.ups:0", "winter.ups:2"}},
        {"NothingMatches", "style:nosuch", {}},
    };
    return cases;
}

} // namespace relinkor::testing
