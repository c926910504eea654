/*
 * Looks up the copies of one UPS file in the library and shows them as JSON or as text. execute
 * asks the library once, inside askLibrary, and gives the same answer to copiesJson or to
 * printCopies. Both take their lines of differences from differenceLines, so the two forms tell
 * the same differences in the same order. The exit status then says whether a copy was found.
 */
#include "cli/library/LibraryCopiesCommand.h"

#include "cli/JsonText.h"
#include "cli/library/LibraryQuestion.h"
#include "core/edit/InPlaceChange.h"
#include "core/library/QuestionCopies.h"
#include "core/words/CompareText.h"

namespace relinkor::cli {
namespace {

// Field differences come first, then the regions, each in the comparison's own order; with
// neither, the list is empty.
std::vector<std::string> differenceLines(const UpsComparison& comparison) {
    std::vector<std::string> lines;
    for (const auto& difference : comparison.fields) {
        lines.push_back(differenceLine(difference));
    }
    for (const auto& region : comparison.regions) {
        lines.push_back(regionDifferenceText(region));
    }
    return lines;
}

std::string copiesJson(const std::string& file, const library::CopiesAnswer& answer) {
    std::vector<std::string> same;
    for (const auto& gig : answer.sameBytes) {
        JsonObject object;
        addGig(object, gig);
        same.push_back(std::move(object).str());
    }
    std::vector<std::string> near;
    for (const auto& copy : answer.near) {
        JsonObject object;
        addGig(object, copy.gig);
        // A near-copy has either a reason or a summary, and the other is null: when compared,
        // reason is null and summary is text; when not, the other way round. Both keys are present
        // in either case, so a reader of the JSON can count on them.
        object.addBool("compared", copy.compared)
            .add("reason", copy.compared ? "null" : jsonString(copy.reason))
            .add("differences", jsonTextArray(differenceLines(copy.comparison)))
            .add("summary", copy.compared ? jsonString(compareSummary(copy.comparison)) : "null");
        near.push_back(std::move(object).str());
    }
    return JsonObject()
        .add("path", jsonPath(file))
        .add("same_bytes", jsonArray(same))
        .add("near_copies", jsonArray(near))
        .str();
}

void printCopies(std::ostream& out, const library::CopiesAnswer& answer) {
    for (const auto& gig : answer.sameBytes) {
        out << "same bytes: " << gigText(gig) << '\n';
    }
    for (const auto& copy : answer.near) {
        out << "same memories: " << gigText(copy.gig) << '\n';
        // Without a comparison there are no differences to list, and a summary would speak of a
        // comparison that was not made; the reason takes their place.
        if (!copy.compared) {
            out << "  not compared: " << copy.reason << '\n';
            continue;
        }
        for (const auto& line : differenceLines(copy.comparison)) {
            out << "  " << line << '\n';
        }
        out << "  " << compareSummary(copy.comparison) << '\n';
    }
}

} // namespace

LibraryCopiesCommand::LibraryCopiesCommand()
    : Command("copies", "List the gigs of the library with the same bytes as a UPS file, and "
                        "those with the same memories but other links, equalizer or Disk Link "
                        "Styles, with what differs") {}

void LibraryCopiesCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")->required()->type_name("");
    json_.addTo(command,
                "Print one JSON array of one object: the file, the gigs of the same "
                "bytes, and the near-copies with their differences",
                {});
}

int LibraryCopiesCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] {
        return askLibrary(err, name(), file_, [&](auto& db, const auto& online) {
            const auto answer = library::copiesOf(db, online, file_, kEditLockWait);
            if (json_.given()) {
                json_.print(out, copiesJson(file_, answer));
            } else {
                printCopies(out, answer);
            }
            // Nothing matched only when both lists are empty. A near-copy that could not be
            // compared still counts as found.
            return answer.sameBytes.empty() && answer.near.empty() ? kExitNothingMatched
                                                                   : kExitFound;
        });
    });
}

// The wording is shared with `library find`, as the two commands answer with the same pair of
// statuses.
std::string LibraryCopiesCommand::exitStatusText() const {
    return questionExitText();
}

} // namespace relinkor::cli
