#include "cli/BackupsCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/JsonFile.h"
#include "cli/JsonText.h"
#include "core/backups/BackupListing.h"
#include "core/view/CountedText.h"
#include "core/view/PrintableText.h"

namespace relinkor::cli {

namespace {

/// Which of the file's states a copy is, as the listing says it.
std::string ownership(const BackupEntry& entry) {
    if (entry.current) {
        return "the file as it is now";
    }
    return entry.own ? "own" : "other";
}

/// A copy: its path, time and digest, the change that followed it, whose it
/// is, and its link summaries (null when the copy cannot be read).
std::string jsonOf(const BackupDescription& backup) {
    const BackupEntry& entry = backup.entry;
    return JsonObject()
        .add("path", jsonPath(entry.path))
        .addText("time", isoTimeText(entry.time))
        .add("digest", entry.digest ? jsonString(entry.digest->hex()) : "null")
        .add("following_change",
             entry.followingChange.empty() ? "null" : jsonString(entry.followingChange))
        .addBool("own", entry.own)
        .addBool("current", entry.current)
        .addBool("damaged", entry.damaged)
        .add("summaries", backup.readable ? jsonSummaries(backup.statistics) : "null")
        .str();
}

} // namespace

BackupsCommand::BackupsCommand()
    : Command("backups", "List the backups of a UPS file, newest first: when each was made, "
                         "its path, where its styles and songs are linked, its digest, and "
                         "whether it is one of the file's own copies") {}

void BackupsCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file whose backups to list")
        ->required()
        ->type_name("")
        ->check(upsFileNameGiven());
    json_.addTo(command, "Print the backups as one JSON array: path, time, digest, the change that "
                         "followed, whether each is one of the file's own, and its link summaries");
}

int BackupsCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return listBackups(out, err); });
}

int BackupsCommand::listBackups(std::ostream& out, std::ostream& err) {
    const std::filesystem::path path(file_);
    const BackupStore store = BackupStore::forUser();
    const BackupList listed = store.listOfFile(path);
    const auto backups = describeBackups(listed.entries);
    const auto& ignored = listed.ignored;
    if (!ignored.empty()) {
        err << errorLine(ignored.front().parent_path().u8string(),
                         "note: " + countedText(ignored.size(), "entry", "entries") +
                             " that the program did not write " +
                             (ignored.size() == 1 ? "is" : "are") + " ignored.")
            << '\n';
    }
    if (listed.interrupted) {
        err << errorLine(
                   file_,
                   "note: " +
                       interruptedChangeNote(path, *listed.interrupted).sentenceWithoutFile() +
                       " 'relinkor-cli restore " + printableText(file_) + "' writes it back.")
            << '\n';
    }
    if (backups.empty()) {
        // As grep does when nothing matches: said, and status 1, so that a
        // script can tell a file without copies from one with some.
        err << errorLine(file_, "no backups in " + printableText(store.root().u8string()) + ".")
            << '\n';
    }
    const int found = backups.empty() ? kExitFailure : kExitSuccess;
    if (json_.given()) {
        for (const BackupDescription& backup : backups) {
            json_.print(out, jsonOf(backup));
        }
        return found;
    }
    for (const BackupDescription& backup : backups) {
        out << backup.when << '\t' << printableText(backup.entry.path.u8string()) << '\t'
            << printableText(backup.styles) << '\t' << printableText(backup.midis) << '\t'
            << (backup.entry.digest ? backup.entry.digest->shortHex() : std::string("-")) << '\t'
            << ownership(backup.entry) << '\n';
    }
    return found;
}

std::string BackupsCommand::exitStatusText() const {
    return "Exit status: 0 backups are listed; 1 the file has none, or they cannot "
           "be read; 2 the command line was wrong, or the list could not be written.";
}

} // namespace relinkor::cli
