/*
 * Runs one question on the user's library, turning anything thrown on the way into exit status 2,
 * and words a gig's place for text and JSON. askLibrary owns the database and the volume state, so
 * a callback may use its references only until it returns.
 */
#include "cli/library/LibraryQuestion.h"

#include "cli/ErrorReport.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"

namespace relinkor::cli {

std::string questionExitText() {
    return "Exit status: 0 something was found; 1 nothing matched; 2 trouble: the library "
           "cannot be read, the command line was wrong, or the answer could not be written.";
}

int askLibrary(std::ostream& err, const std::string& command, const std::string& path,
               const LibraryAsk& ask) {
    try {
        auto db = library::Database::open(library::userLibraryFile());
        const auto online = library::OnlineVolumes::of(db);
        return ask(db, online);
    } catch (...) {
        // The exception is not passed on, so this call must stay inside the handler, where it is
        // still the current one.
        reportFailure(err, command, path);
        return kExitQuestionTrouble;
    }
}

std::string gigText(const library::GigPlace& gig) {
    // Offline is tested first, so a gig on an unmounted disk reads as offline even when its state
    // is "missing".
    if (!gig.online) {
        return gig.path + " (offline, as last scanned)";
    }
    if (gig.state == "missing") {
        return gig.path + " (missing)";
    }
    return gig.path;
}

void addGig(JsonObject& object, const library::GigPlace& gig) {
    object.add("path", jsonPath(gig.path))
        .addText("volume", gig.volume)
        .addBool("online", gig.online)
        .addText("file_state", gig.state);
}

} // namespace relinkor::cli
