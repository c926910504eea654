/*
 * Removes rows from the library's database for one of three choices: the missing files, a disk, or
 * a path. work first turns the choice into two SQL conditions, one for the two file tables and one
 * for root, with at most one bound value. The same conditions then serve the counting and the
 * deleting, so --dry-run counts what a real run would remove. The counts make up the report and
 * decide the exit status.
 */
#include "cli/library/LibraryForgetCommand.h"

#include "cli/ExitStatus.h"
#include "cli/JsonValue.h"
#include "cli/UsageError.h"
#include "cli/library/LibrarySupport.h"
#include "core/library/LibraryRoots.h"

namespace fs = std::filesystem;

namespace relinkor::cli {
namespace {

/// The files and roots a forget takes: a condition on ups_file and
/// drive_file (joined with their root as r), and one on root.
struct Forgetting {
    std::string files;
    std::string roots;
};

// `table` and `where` become part of the SQL as they are, so a user's text has to come in through
// `bound` or be checked first, as the disk's number is. An empty `bound` means that the condition
// has no ?1 to fill.
std::int64_t countWhere(library::Database& db, const std::string& table, const std::string& where,
                        const std::string& bound) {
    auto rows = db.prepare("SELECT count(*) FROM " + table + " WHERE " + where);
    if (!bound.empty()) {
        rows.bindBlob(1, bound);
    }
    return rows.step() ? rows.integer(0) : 0;
}

} // namespace

LibraryForgetCommand::LibraryForgetCommand()
    : Command("forget", "Forget what the library knows: the missing files, a disk and all on it, "
                        "or a root or file; the only way anything known leaves the library") {}

void LibraryForgetCommand::defineArguments(CLI::App& command) {
    auto* missing = command.add_flag("--missing", missing_, "Forget every missing file");
    auto* volume = command
                       .add_option("--volume", volume_,
                                   "Forget the disk ID (as library volumes lists "
                                   "it), its roots and their files")
                       ->type_name("ID");
    auto* path =
        command.add_option("PATH", path_, "Forget the root or the file PATH")->type_name("");
    // Together with the next line this covers the three pairs, so at most one choice is set and
    // the order of the tests in work does not matter.
    missing->excludes(volume)->excludes(path);
    volume->excludes(path);
    command.add_flag("--dry-run", dryRun_, "Say what would be forgotten, and forget nothing");
    json_.addTo(command, "Print one JSON array of one object: the files and roots forgotten");
}

int LibraryForgetCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return work(out, err); });
}

int LibraryForgetCommand::work(std::ostream& out, std::ostream&) {
    // An empty ID or PATH counts as not given. The test comes before the library is opened.
    if (!missing_ && volume_.empty() && path_.empty()) {
        throw UsageError("say what to forget: --missing, --volume ID or PATH.");
    }
    auto db = openUserLibrary();
    std::string bound;
    std::string fileWhere;
    // A condition that no row meets: --missing takes files only, and its count and DELETE on root
    // then find nothing.
    std::string rootWhere = "0";
    if (missing_) {
        fileWhere = "state = 'missing'";
    } else if (!volume_.empty()) {
        // The ID is pasted into the SQL below, so only digits may pass: "12" does, "1 OR 1" does
        // not.
        if (volume_.find_first_not_of("0123456789") != std::string::npos) {
            throw UsageError("--volume: " + volume_ + " is not a disk's number.");
        }
        fileWhere = "root_id IN (SELECT id FROM root WHERE volume_id = " + volume_ + ")";
        rootWhere = "volume_id = " + volume_;
    } else {
        const fs::path full = library::rootPathOf(path_);
        bound = full.string();
        // Paths are kept as bytes: joined with || they become text, which
        // equals no bytes, so the join is made bytes again.
        fileWhere = "root_id IN (SELECT id FROM root WHERE path = ?1) OR "
                    "CAST((SELECT path FROM root WHERE root.id = root_id) || '/' || rel_path "
                    "AS BLOB) = ?1";
        rootWhere = "path = ?1";
    }
    // Counted before the deletion, as afterwards the same conditions would find no rows.
    const std::int64_t files = countWhere(db, "ups_file", fileWhere, bound) +
                               countWhere(db, "drive_file", fileWhere, bound);
    const std::int64_t roots = countWhere(db, "root", rootWhere, bound);
    if (!dryRun_) {
        // One transaction for the files, the roots and the disk, so that they leave the library
        // together.
        library::Transaction forget(db);
        // Files go before roots: their conditions for a disk or a path look up rows of root, and
        // with those gone they would match nothing and leave the files behind.
        for (const std::string table : {"ups_file", "drive_file"}) {
            auto remove = db.prepare("DELETE FROM " + table + " WHERE " + fileWhere);
            if (!bound.empty()) {
                remove.bindBlob(1, bound);
            }
            remove.run();
        }
        auto remove = db.prepare("DELETE FROM root WHERE " + rootWhere);
        if (!bound.empty()) {
            remove.bindBlob(1, bound);
        }
        remove.run();
        if (!volume_.empty()) {
            db.execute("DELETE FROM volume WHERE id = " + volume_);
        }
        forget.commit();
    }
    if (json_.given()) {
        json_.print(out, JsonObject()
                             .addBool("dry_run", dryRun_)
                             .addNumber("files", static_cast<std::size_t>(files))
                             .addNumber("roots", static_cast<std::size_t>(roots))
                             .str());
    } else {
        out << (dryRun_ ? "would forget\t" : "forgot\t") << files << " files\t" << roots
            << " roots\n";
    }
    // A dry run succeeds even with nothing to forget; a real run that matched 0 files and 0 roots,
    // say for a mistyped PATH, ends with kExitFailure.
    return files + roots > 0 || dryRun_ ? kExitSuccess : kExitFailure;
}

} // namespace relinkor::cli
