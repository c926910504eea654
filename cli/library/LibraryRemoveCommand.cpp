/*
 * Takes each named folder out of two places: the roots in the library's database and the drive
 * folders' list, which has its own file. The folders are handled one by one, so those already
 * removed stay removed when a later one fails. A folder found in neither place is reported on err
 * and makes the final status a failure, while the loop goes on with the rest.
 */
#include "cli/library/LibraryRemoveCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/JsonValue.h"
#include "cli/library/LibrarySupport.h"
#include "core/drives/DriveFolders.h"
#include "core/library/LibraryRoots.h"
#include "core/view/PrintableText.h"

namespace fs = std::filesystem;

namespace relinkor::cli {
namespace {

/// Takes `root` out of the drive folders' list, for every target; true when it was there.
bool removeFromDriveList(const fs::path& root) {
    bool removed = false;
    changeDriveFolders(driveFoldersFile(), [&](DriveFolders& drives) {
        for (const auto& target : linkTargets()) {
            // The call stands left of || so that it runs for every target. With `removed` first,
            // the targets after the first hit would be skipped and keep the folder.
            removed = removeDriveFolder(drives, target.code, root) || removed;
        }
        return removed;
    });
    return removed;
}

} // namespace

LibraryRemoveCommand::LibraryRemoveCommand()
    : Command("remove", "Remove folders from the library, with everything known under them") {}

void LibraryRemoveCommand::defineArguments(CLI::App& command) {
    command.add_option("DIR", folders_, "The roots to remove, as added")->required()->type_name("");
    json_.addTo(command, "Print one JSON array: each folder and how many roots it was");
}

int LibraryRemoveCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return work(out, err); });
}

int LibraryRemoveCommand::work(std::ostream& out, std::ostream& err) {
    auto db = openUserLibrary();
    int status = kExitSuccess;
    for (const std::string& given : folders_) {
        const fs::path root = library::rootPathOf(given);
        // Lasts for one folder and is committed before the drive list is touched, so an error in
        // the list leaves the database removal standing.
        library::Transaction remove(db);
        const int removed = library::removeRoots(db, root);
        remove.commit();
        const bool listed = removeFromDriveList(root);
        // Either place is enough for success: a folder that was only in the drive list is reported
        // as removed, with "roots" 0 in the JSON.
        if (removed == 0 && !listed) {
            err << errorLine(given, "not a root of the library.") << '\n';
            status = kExitFailure;
            continue;
        }
        if (json_.given()) {
            json_.print(out, JsonObject()
                                 .add("path", jsonPath(root))
                                 .addNumber("roots", static_cast<std::size_t>(removed))
                                 .str());
        } else {
            out << "removed\t" << printableText(root.u8string()) << '\n';
        }
    }
    return status;
}

} // namespace relinkor::cli
