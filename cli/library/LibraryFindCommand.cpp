/*
 * Searches the library's memories by a query and prints what it finds in one of three forms.
 * execute joins the words to one text, parses it, adds the query functions to the database and
 * only then searches. The answer goes to findJson, to the list of paths or to printMemories;
 * --json is looked at first, then --paths. The exit status follows what the form shows: memories
 * for JSON and for the table, paths for --paths.
 */
#include "cli/library/LibraryFindCommand.h"

#include "cli/library/LibraryQuestion.h"
#include "core/format/RecordFields.h"
#include "core/library/QuerySql.h"
#include "core/library/QuestionFind.h"
#include "core/text/JoinedText.h"
#include "core/view/GroupLabels.h"

namespace relinkor::cli {
namespace {

std::string findJson(const std::string& query, const library::FindAnswer& answer) {
    std::vector<std::string> memories;
    memories.reserve(answer.memories.size());
    for (const auto& found : answer.memories) {
        JsonObject memory;
        addGig(memory, found.gig);
        // found.memory is an index into groupLabels(), used here and in printMemories without a
        // range check, so it has to be a valid memory number.
        memories.push_back(memory.addText("memory", groupLabels()[found.memory])
                               .addText("performance_name", found.perf)
                               .addText("style_name", found.style)
                               .addText("song_name", found.song)
                               .add("style_link", jsonByte(FieldId::StyleLink, found.styleLink))
                               .add("midi_link", jsonByte(FieldId::MidiLink, found.midiLink))
                               .addNumber("tempo", static_cast<std::size_t>(found.tempo))
                               .str());
    }
    return JsonObject().addText("query", query).add("memories", jsonArray(memories)).str();
}

// One line for each memory with five columns parted by tabs: gig, memory label, then the
// performance, style and song names. An empty name leaves its column empty, so the later ones keep
// their places.
void printMemories(std::ostream& out, const library::FindAnswer& answer) {
    for (const auto& found : answer.memories) {
        out << gigText(found.gig) << '\t' << groupLabels()[found.memory] << '\t' << found.perf
            << '\t' << found.style << '\t' << found.song << '\n';
    }
}

} // namespace

LibraryFindCommand::LibraryFindCommand()
    : Command("find", "Find the memories of every known gig that meet a query: words such as "
                      "POP, style:POP1, -link:ZIP, tempo:90..120, gig:summer*.ups") {}

void LibraryFindCommand::defineArguments(CLI::App& command) {
    command.add_option("QUERY", words_, "The query's words (joined by spaces)")
        ->required()
        ->type_name("");
    auto* paths = command.add_flag("--paths", paths_,
                                   "Print each matching gig's path once, only for gigs on "
                                   "mounted disks; the others are counted on standard error");
    // needs() makes the parser refuse -0 without --paths; in the other forms nul_ would have no
    // effect.
    command.add_flag("-0,--null", nul_, "End each path of --paths with NUL, not a line break")
        ->needs(paths);
    json_.addTo(command,
                "Print one JSON array of one object: the query and each memory found "
                "with its gig",
                {"--paths"});
}

int LibraryFindCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] {
        // No file is passed to askLibrary, as a query is not about a single one; `library copies`
        // passes its FILE there.
        return askLibrary(err, name(), {}, [&](auto& db, const auto& online) {
            // Joining makes POP tempo:90..120 the same query whether the shell passes it as two
            // words or, quoted, as one.
            const std::string text = joinedText(words_, " ");
            const auto query = library::parseQuery(text);
            library::addQueryFunctions(db);
            const auto answer = library::findMemories(db, online, query);
            if (json_.given()) {
                json_.print(out, findJson(text, answer));
            } else if (paths_) {
                const auto gigs = library::gigPathsOf(answer);
                for (const auto& path : gigs.paths) {
                    // A file name may hold a line break but not a NUL, so only the NUL form parts
                    // such paths without doubt.
                    out << path << (nul_ ? '\0' : '\n');
                }
                if (gigs.offline != 0) {
                    // Written to err, so that out holds nothing but paths and can be piped into
                    // another program.
                    err << gigs.offline
                        << " matching gigs are not listed: their disks are not mounted or "
                           "their files are missing.\n";
                }
                // Judged by the paths printed, not by the memories found: when the only matching
                // gigs are offline, the status is kExitNothingMatched, although the same query
                // without --paths would end with kExitFound.
                return gigs.paths.empty() ? kExitNothingMatched : kExitFound;
            } else {
                printMemories(out, answer);
            }
            return answer.memories.empty() ? kExitNothingMatched : kExitFound;
        });
    });
}

std::string LibraryFindCommand::exitStatusText() const {
    return questionExitText();
}

} // namespace relinkor::cli
