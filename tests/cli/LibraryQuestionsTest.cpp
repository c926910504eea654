// The library's questions on the command line, each command on its own
// over the collection of tests/support/QuestionsTree.h: text, JSON checked
// against the schema, exit statuses; and `library ready` against `check` on
// the same tree.

#include "cli/library/LibraryCopiesCommand.h"
#include "cli/library/LibraryFindCommand.h"
#include "cli/library/LibraryReadyCommand.h"
#include "cli/library/LibraryUnusedCommand.h"
#include "cli/library/LibraryUsesCommand.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/QuestionsTree.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

// The -1 is a status that no row expects, so an answer never filled in cannot pass for a real one.
struct Answer {
    int status = -1;
    std::string out;
    std::string err;
};

using MakeCommand = std::function<std::unique_ptr<cli::Command>()>;

// Runs the command inside the test's own process, without the program around it. Each call makes a
// new command, so no option parsed for one question is left over for the next.
Answer ask(const MakeCommand& make, std::vector<std::string> args) {
    auto command = make();
    CLI::App app;
    command->addTo(app);
    args.insert(args.begin(), command->name());
    // CLI11 takes a vector of arguments from its end, so the order is turned round: name, "OLD",
    // "--json" is handed over as "--json", "OLD", name.
    std::reverse(args.begin(), args.end());
    // Throws on an argument the parser does not accept, which fails the test. Every status in an
    // Answer therefore comes from the command's own run.
    app.parse(args);
    std::ostringstream out;
    std::ostringstream err;
    Answer answer;
    answer.status = command->run(out, err);
    answer.out = out.str();
    answer.err = err.str();
    return answer;
}

/// The values at `pointers` of `output`, validated as `definition`.
std::vector<std::string> validated(const QuestionsTree& tree, const std::string& output,
                                   const std::string& definition,
                                   const std::vector<std::string>& pointers) {
    // The file lies beside the tree's online and drawer folders, not inside them.
    const auto file = tree.dir / "output.json";
    // The unnamed stream closes with this statement, before the validator opens the file.
    std::ofstream(file, std::ios::binary) << output;
    std::vector<std::string> args = {RELINKOR_VALIDATE_JSON, RELINKOR_JSON_SCHEMA, definition,
                                     file.string()};
    // The pointers come last, and the validator is expected to print one line for each, in their
    // order. Callers pair the lines with the pointers by position.
    args.insert(args.end(), pointers.begin(), pointers.end());
    const ProcessRun run = runProgram(RELINKOR_JSONSCHEMA_PYTHON, args);
    // A fatal assertion cannot be used in a function that returns a value. After a failure the
    // lines printed so far are still returned, and callers compare or count them.
    EXPECT_EQ(run.status, 0) << run.err << "\n" << output;
    return linesOf(run.out);
}

// A row holds a way to make its command, not the command: rows are copied by GoogleTest, which a
// unique_ptr would not allow, and each row needs two commands, one for text and one for JSON.
template <typename C> MakeCommand make() {
    return [] { return std::make_unique<C>(); };
}

struct QuestionCase {
    const char* name;
    MakeCommand command;
    std::vector<std::string> args; // {dir} is the tree's folder
    // The same for text and JSON: --json must not change how a question ends.
    int status;
    // The whole output in its order, so a line too many fails as well as one missing.
    std::vector<std::string> lines; // standard output, {dir} the tree's folder
    const char* definition;         // for the same with --json
    std::vector<std::string> pointers;
    // The JSON text found at the pointer of the same position. Strings therefore carry their own
    // quotes, as in "\"offline\"", while false and 5 have none.
    std::vector<std::string> values;
};

// Each pass replaces the first mark left, so a line such as "looked in {dir}/online/zip,
// {dir}/drawer/zip" takes two. The search starts again from the front, so the loop ends only
// because the folder's own path holds no "{dir}".
std::string filled(std::string text, const QuestionsTree& tree) {
    const std::string mark = "{dir}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
        text.replace(at, mark.size(), tree.dir.path().string());
    }
    return text;
}

class QuestionCommands : public ::testing::TestWithParam<QuestionCase> {};

// Asks the same question twice of one tree, so the second answer also shows that the first left
// the library fit to give it again.
TEST_P(QuestionCommands, AnswerInTextAndInJson) {
    QuestionsTree tree;
    const auto& row = GetParam();
    std::vector<std::string> args;
    for (const auto& arg : row.args) {
        args.push_back(filled(arg, tree));
    }
    const Answer text = ask(row.command, args);
    EXPECT_EQ(text.status, row.status) << text.err;
    std::vector<std::string> expected;
    for (const auto& line : row.lines) {
        expected.push_back(filled(line, tree));
    }
    EXPECT_EQ(linesOf(text.out), expected) << text.err;

    // Added to the arguments already filled in, so the two runs differ by this option alone.
    args.push_back("--json");
    const Answer json = ask(row.command, args);
    EXPECT_EQ(json.status, row.status) << json.err;
    std::vector<std::string> values;
    for (const auto& value : row.values) {
        values.push_back(filled(value, tree));
    }
    EXPECT_EQ(validated(tree, json.out, row.definition, row.pointers), values);
}

// Status 1 here is an answer, not a mistake: no gig uses the song, nothing is surely unused, or a
// gig is not ready. The two Unused rows belong together: UNUSED.STL is listed although part of the
// picture is offline, and --strict then lists nothing. In Copies the one differing memory counts
// under both styles and equalizer, so those counts need not add up to the number of memories.
INSTANTIATE_TEST_SUITE_P(
    Library, QuestionCommands,
    ::testing::Values(
        QuestionCase{"UsesAStyle",
                     make<cli::LibraryUsesCommand>(),
                     {"OLD"},
                     0,
                     {"{dir}/drawer/gigs/autumn.ups (offline, as last scanned)", "  memories: A11",
                      "1 of 1 gigs are on disks not mounted now, as their last scan found them."},
                     "library_uses",
                     {"/0/gigs/0/online", "/0/gigs/0/file_state", "/0/gigs/0/memories"},
                     {"false", "\"offline\"", "[\"A11\"]"}},
        QuestionCase{"UsesNothing",
                     make<cli::LibraryUsesCommand>(),
                     {"--song", "NOSUCH"},
                     1,
                     {},
                     "library_uses",
                     {"/0/gigs"},
                     {"[]"}},
        QuestionCase{"Unused",
                     make<cli::LibraryUnusedCommand>(),
                     {},
                     0,
                     {"{dir}/online/zip/UNUSED.STL\t4096", "1 files unused, 4096 bytes."},
                     "library_unused",
                     {"/0/files/0/path", "/0/gigs_from_earlier_scan", "/0/partial/0/why"},
                     {"\"{dir}/online/zip/UNUSED.STL\"", "1", "\"offline\""}},
        QuestionCase{"UnusedStrictOnAPartialPicture",
                     make<cli::LibraryUnusedCommand>(),
                     {"--strict"},
                     1,
                     {"0 files unused, 0 bytes."},
                     "library_unused",
                     {"/0/files", "/0/strict"},
                     {"[]", "true"}},
        QuestionCase{"FindPaths",
                     make<cli::LibraryFindCommand>(),
                     {"style:pop1", "link:zip"},
                     0,
                     {"{dir}/online/gigs/gone.ups (missing)\tA11\tGONE\tPOP1\tINTRO",
                      "{dir}/online/gigs/sub/summer-copy.ups\tA11\tOPENER\tPOP1\tINTRO",
                      "{dir}/online/gigs/summer.ups\tA11\tOPENER\tPOP1\tINTRO"},
                     "library_find",
                     {"/0/memories/0/memory", "/0/memories/0/style_link/byte"},
                     {"\"A11\"", "5"}},
        QuestionCase{"Copies",
                     make<cli::LibraryCopiesCommand>(),
                     {"{dir}/online/gigs/summer.ups"},
                     0,
                     {"same bytes: {dir}/online/gigs/sub/summer-copy.ups",
                      "same memories: {dir}/online/gigs/summer-relinked.ups",
                      "  A11 style link ZIP (ID5) Floppy (FDD)", "  A11 L-Freq 200Hz 400Hz",
                      "  A11 L-Gain 0db ?(byte 2)", "  A11 H-Freq 3kHz ?(byte 3)",
                      "  A11 H-Gain 0db ?(byte 4)",
                      "  1 memory differs (styles 1, midis 0, equalizer 1); 0 Disk Link Styles; 0 "
                      "other bytes"},
                     "library_copies",
                     {"/0/near_copies/0/compared"},
                     {"true"}},
        QuestionCase{
            "Ready",
            make<cli::LibraryReadyCommand>(),
            {"{dir}/online/gigs/winter.ups"},
            1,
            {"{dir}/online/gigs/winter.ups: not ready",
             "  A11 Style JAZZ.STL: missing (looked in {dir}/online/zip, {dir}/drawer/zip)",
             "    in the library: {dir}/drawer/zip/JAZZ.STL (ZIP (ID5), offline)",
             "  A11 Midi song SNOW: missing (looked in {dir}/online/zip, {dir}/drawer/zip)"},
            "library_ready",
            {"/0/gigs/0/ready", "/0/gigs/0/missing/0/item/result",
             "/0/gigs/0/missing/0/elsewhere/0/online"},
            {"false", "\"missing\"", "false"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LibraryFindCommandTest, PrintsEachOpenableGigOnceEndedByNul) {
    QuestionsTree tree;
    const Answer answer = ask(make<cli::LibraryFindCommand>(), {"dls:pop1", "--paths", "-0"});
    EXPECT_EQ(answer.status, 0) << answer.err;
    // The expected paths are in the order of their bytes: "sub/" comes before "summer", and
    // "summer-relinked" before "summer.ups" because '-' sorts before '.'.
    const std::string gigs = (tree.online / "gigs").string();
    // The NUL is added as a character, since one inside a literal would end the text there. It
    // follows the last path too, so it ends each path and does not merely separate them.
    EXPECT_EQ(answer.out, gigs + "/sub/summer-copy.ups" + '\0' + gigs + "/summer-relinked.ups" +
                              '\0' + gigs + "/summer.ups" + '\0' + gigs + "/winter.ups" + '\0');
    // What is left out is told on standard error, so that a program reading the list gets nothing
    // but paths.
    EXPECT_NE(answer.err.find("2 matching gigs are not listed"), std::string::npos) << answer.err;
}

// The parser takes the word as an ordinary argument; it is the command's run that refuses it and
// returns 2.
TEST(LibraryFindCommandTest, NamesTheWordOfAMistakeAndExitsTwo) {
    QuestionsTree tree;
    const Answer answer = ask(make<cli::LibraryFindCommand>(), {"tempo:fast"});
    EXPECT_EQ(answer.status, 2);
    EXPECT_NE(answer.err.find("tempo:fast"), std::string::npos) << answer.err;
}

TEST(LibraryReadyCommandTest, AgreesWithCheckOnTheSameTree) {
    QuestionsTree tree;
    for (const auto& gig : {tree.summer, tree.relinked, tree.winter}) {
        const Answer ready = ask(make<cli::LibraryReadyCommand>(), {gig.string(), "--json"});
        const auto fromReady =
            validated(tree, ready.out, "library_ready", {"/0/gigs/0/ready", "/0/gigs/0/missing"});
        // The library knows its drive folders, but check must be told them. Saved drives are shut
        // out so that only the tree's own folders count, and ZIP is given twice, with the online
        // folder first, the order in which ready says it looked.
        const CliRun check =
            runCli({"check", "--json", "--no-saved-drives", "--drive", "ZIP=" + tree.zip.string(),
                    "--drive", "ZIP=" + tree.drawerZip.string(), "--drive",
                    "Floppy=" + tree.floppy.string(), gig.string()});
        const auto fromCheck = validated(tree, check.out, "check", {"/0/check/problems"});
        // The values are read by position below, so a wrong number of them has to end the test
        // here.
        ASSERT_EQ(fromReady.size(), 2u);
        ASSERT_EQ(fromCheck.size(), 1u);
        // The two say opposite things: ready is true where problems is false. For winter.ups ready
        // is "false", so check must not say "false", and both sides of the comparison are then
        // false.
        EXPECT_EQ(fromReady[0] == "true", fromCheck[0] == "false") << gig;
        // Each problem of check is one of ready's, with the same result.
        const auto checkItems = validated(tree, check.out, "check", {"/0/check/items"});
        // The quotes make each word a whole JSON string, so a path that merely ends in POP1.STL
        // does not count as the name.
        for (const char* word : {"\"JAZZ.STL\"", "\"SNOW\"", "\"POP1.STL\""}) {
            // Passes when both outputs name the file or neither does, so it catches an item that
            // only one of the commands reports.
            EXPECT_EQ(checkItems[0].find(word) != std::string::npos,
                      fromReady[1].find(word) != std::string::npos)
                << gig << " " << word << "\ncheck: " << checkItems[0]
                << "\nready: " << fromReady[1];
        }
    }
}

} // namespace
