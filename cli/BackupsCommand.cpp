#include "cli/BackupsCommand.h"

#include "cli/ExitStatus.h"
#include "core/backups/BackupListing.h"
#include "core/view/PrintableText.h"

namespace relinkor::cli {

BackupsCommand::BackupsCommand()
    : Command("backups", "List the backups of a UPS file, newest first: when each was made, "
                         "its path, and where its styles and songs are linked") {}

void BackupsCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file whose backups to list")
        ->required()
        ->type_name("");
}

int BackupsCommand::execute(std::ostream& out, std::ostream& err) {
    const std::filesystem::path path(file_);
    const BackupStore store = BackupStore::forUser();
    const auto backups = describeBackups(store, path);
    if (backups.empty()) {
        err << printableText(file_) << " has no backups in "
            << printableText(store.root().u8string()) << ".\n";
        return kExitSuccess;
    }
    for (const BackupDescription& backup : backups) {
        out << backup.when << '\t' << printableText(backup.entry.path.u8string()) << '\t'
            << printableText(backup.styles) << '\t' << printableText(backup.midis) << '\n';
    }
    return kExitSuccess;
}

} // namespace relinkor::cli
