/*
 * Puts the given folders into the library's database one by one, each as a root with the role of a
 * gig tree or, with --drive, of a drive folder. The target's name is settled once for the whole
 * run; then each folder is checked, turned into its root path, written and reported before the
 * next one starts. A folder that fails with an Error costs only itself: its line goes to err, the
 * loop goes on, and the exit status remembers the failure.
 */
#include "cli/library/LibraryAddCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/JsonValue.h"
#include "cli/UsageError.h"
#include "core/drives/DriveFolders.h"
#include "core/files/FileError.h"
#include "core/files/FileSystem.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/LibraryRoots.h"
#include "core/view/PrintableText.h"

#include <ctime>

namespace fs = std::filesystem;

namespace relinkor::cli {
namespace {

// Throws NotAFolderToAdd both when the path cannot be looked up and when it is something other
// than a folder, so a missing folder and a plain file give the same error.
void requireFolder(const fs::path& path) {
    files::FileInfo info;
    const auto error = files::fileSystem().info(path, info);
    if (error || info.type != files::EntryType::Folder) {
        throw Error(ErrorId::NotAFolderToAdd, {path.string(), {}, {}});
    }
}

} // namespace

LibraryAddCommand::LibraryAddCommand()
    : Command("add", "Add folders to the library: trees of UPS files, or with --drive the "
                     "drive folders of a link target") {}

void LibraryAddCommand::defineArguments(CLI::App& command) {
    command.add_option("DIR", folders_, "The folders to add")->required()->type_name("");
    command
        .add_option("--drive", drive_,
                    "Add the folders as drive folders of TARGET (ZIP, Floppy, ID0 ...), kept "
                    "in the drive folders' list that the drive check reads")
        ->type_name("TARGET");
    json_.addTo(command, "Print one JSON array: each folder with its role and whether it was new");
}

int LibraryAddCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return addAll(out, err); });
}

int LibraryAddCommand::addAll(std::ostream& out, std::ostream& err) {
    std::optional<LinkCode> target;
    if (!drive_.empty()) {
        target = linkTargetByName(drive_);
        if (!target) {
            // Thrown before the library is opened and before the first folder is looked at, so a
            // mistyped target leaves both lists as they were.
            throw UsageError("--drive: " + drive_ + " is none of the link targets.");
        }
    }
    auto db = library::Database::open(library::userLibraryFile());
    const fs::path listFile = target ? driveFoldersFile() : fs::path();
    int status = kExitSuccess;
    for (const std::string& given : folders_) {
        try {
            requireFolder(given);
            const fs::path root = library::rootPathOf(given);
            if (target) {
                // The drive folders' list is changed before the database and outside its
                // transaction: if addRoot or the commit then fails, the folder is already in the
                // list.
                changeDriveFolders(listFile, [&](DriveFolders& drives) {
                    return addDriveFolder(drives, *target, root);
                });
            }
            // One transaction for each folder, so that the folders committed earlier stay when a
            // later one fails.
            library::Transaction add(db);
            const bool added = library::addRoot(
                db, root, target ? library::RootRole::Drive : library::RootRole::Gigs, target,
                static_cast<std::int64_t>(std::time(nullptr)));
            add.commit();
            // Reported only after the commit. A folder that failed has no object in the JSON
            // array, just its line on err.
            if (json_.given()) {
                json_.print(out, JsonObject()
                                     .add("path", jsonPath(root))
                                     .addText("role", target ? "drive" : "gigs")
                                     .addBool("added", added)
                                     .str());
            } else {
                out << (added ? "added\t" : "already there\t") << printableText(root.u8string())
                    << '\n';
            }
        } catch (const Error& error) {
            // The line names the folder as given; the sentence does not again.
            err << errorLine(given, error.id() == ErrorId::NotAFolderToAdd
                                        ? error.sentenceWithoutFile()
                                        : sentenceAbout(given, error))
                << '\n';
            // Kept to the end: of three folders with a bad second one, the first and third are
            // added and the command still ends with kExitFailure.
            status = kExitFailure;
        }
    }
    return status;
}

} // namespace relinkor::cli
