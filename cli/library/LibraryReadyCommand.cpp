/*
 * Asks the library once whether the named gigs are ready and writes the answer as a JSON object or
 * as indented text. Both forms walk the same levels, from gig to missing item to the places where
 * the library has a file, so a new field usually has to be added to each. The question runs inside
 * askLibrary, which gives status 2 for a failure; otherwise the status comes from the answer
 * alone, whichever form was printed.
 */
#include "cli/library/LibraryReadyCommand.h"

#include "cli/JsonCheck.h"
#include "cli/library/LibraryQuestion.h"
#include "core/library/QuestionReady.h"
#include "core/words/DriveCheckText.h"

#include <algorithm>

namespace relinkor::cli {
namespace {

std::string elsewhereJson(const library::FoundElsewhere& place) {
    return JsonObject()
        .add("path", jsonPath(place.path))
        .addText("drive", driveText(place.target))
        .addText("volume", place.volume)
        .addBool("online", place.online)
        .str();
}

// Builds from the inside out, since each level is added to its parent as finished text: the
// places, then the missing item that holds them, then the gig. A gig with nothing missing still
// gets its "missing" member, made from an empty list.
std::string readyJson(const library::ReadyAnswer& answer) {
    std::vector<std::string> gigs;
    for (const auto& gig : answer.gigs) {
        std::vector<std::string> missing;
        for (const auto& item : gig.missing) {
            std::vector<std::string> places;
            for (const auto& place : item.elsewhere) {
                places.push_back(elsewhereJson(place));
            }
            missing.push_back(JsonObject()
                                  .add("item", jsonCheckedItem(item.item))
                                  .add("elsewhere", jsonArray(places))
                                  .str());
        }
        // Named rather than chained from the start because addGig fills it by reference; the
        // readiness members are then added to the same object.
        JsonObject object;
        addGig(object, gig.gig);
        gigs.push_back(object.addBool("ready", gig.ready())
                           .addNumber("checked", gig.checked)
                           .add("missing", jsonArray(missing))
                           .str());
    }
    return JsonObject().add("gigs", jsonArray(gigs)).str();
}

// A missing item is indented by two spaces under its gig and a place by four under its item. An
// item the library has nowhere else simply has no place lines.
void printReady(std::ostream& out, const library::ReadyAnswer& answer) {
    for (const auto& gig : answer.gigs) {
        out << gigText(gig.gig) << ": " << (gig.ready() ? "ready" : "not ready") << '\n';
        for (const auto& item : gig.missing) {
            out << "  " << referenceLabel(item.item.reference) << ' '
                << itemKindText(item.item.reference.kind) << ' ' << item.item.reference.name << ": "
                << checkResultText(item.item.result) << " (" << checkDetail(item.item) << ")\n";
            for (const auto& place : item.elsewhere) {
                out << "    in the library: " << place.path << " (" << driveText(place.target)
                    << (place.online ? "" : ", offline") << ")\n";
            }
        }
    }
}

} // namespace

LibraryReadyCommand::LibraryReadyCommand()
    : Command("ready", "Say which gigs would find every style and song on the library's drive "
                       "roots, and for the others what is missing and where the library has it") {}

void LibraryReadyCommand::defineArguments(CLI::App& command) {
    command
        .add_option("GIG", gigs_,
                    "The gigs (UPS files the library knows); every known gig "
                    "when none is given")
        ->type_name("");
    json_.addTo(command,
                "Print one JSON array of one object: each gig, whether it is ready, and "
                "its missing items as check gives them, with the library's files of "
                "their names",
                {});
}

int LibraryReadyCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] {
        return askLibrary(err, name(), {}, [&](auto& db, const auto& online) {
            // The typed names become paths. With none given the list is passed on empty, which the
            // option's help promises to mean every known gig.
            const std::vector<std::filesystem::path> gigs(gigs_.begin(), gigs_.end());
            const auto answer = library::readiness(db, online, gigs);
            if (json_.given()) {
                json_.print(out, readyJson(answer));
            } else {
                printReady(out, answer);
            }
            // all_of is true for an empty range, so the return also requires that there be a gig:
            // no gigs give 1, two ready gigs give 0, and one ready beside one not ready gives 1.
            const bool allReady =
                std::all_of(answer.gigs.begin(), answer.gigs.end(),
                            [](const library::GigReadiness& gig) { return gig.ready(); });
            return !answer.gigs.empty() && allReady ? kExitFound : kExitNothingMatched;
        });
    });
}

// Worded apart from questionExitText because 0 here needs every gig to be ready, not just
// something found.
std::string LibraryReadyCommand::exitStatusText() const {
    return "Exit status: 0 every gig asked is ready; 1 some gig is not (or there is none); 2 "
           "trouble: the library cannot be read, a gig is not in it, the command line was "
           "wrong, or the answer could not be written.";
}

} // namespace relinkor::cli
