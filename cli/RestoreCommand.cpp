#include "cli/RestoreCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "core/format/UpsFile.h"
#include "core/history/Restore.h"
#include "core/view/PrintableText.h"

namespace relinkor::cli {

namespace fs = std::filesystem;

namespace {
CLI::Validator backupName() {
    // Without --from the newest backup is restored: an empty name must not
    // be read as that (a shell variable that was never set).
    return CLI::Validator(
        [](std::string& value) -> std::string {
            return value.empty() ? "no backup name was given" : std::string();
        },
        "");
}
} // namespace

RestoreCommand::RestoreCommand()
    : Command("restore", "Write a backup back into a UPS file, in place: the file's newest "
                         "backup, or the one given with --from") {}

void RestoreCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file, changed in place")->required()->type_name("");
    command.add_option("--from", from_, "The backup to restore (see relinkor-cli backups FILE)")
        ->type_name("BACKUP")
        ->check(backupName());
    backup_.addTo(command);
}

int RestoreCommand::execute(std::ostream& out, std::ostream& err) {
    const fs::path path(file_);
    // Loading first reports a file that is no UPS file, or an incomplete one,
    // in the same words as `show` does.
    loadUpsFile(path);
    fs::path from(from_);
    const EditOptions options = backup_.changeOptions();
    ChangeResult change;
    if (from_.empty()) {
        // The newest backup as the restore's lock finds the store: one that
        // another program's change saved meanwhile counts.
        const BackupStore store = BackupStore::forUser();
        NewestRestore restored;
        change = BackupOption::run([&] {
            restored = restoreNewestBackup(path, store, options);
            return restored.change;
        });
        from = restored.backup;
    } else {
        change = BackupOption::run([&] { return restoreBackup(path, from, options); });
    }
    const UpsData reloaded = loadUpsFile(path);
    out << "Restored " << printableText(displayName(path)) << " from "
        << printableText(from.u8string()) << ".\n";
    BackupOption::printBackupLine(out, change);
    printFileSummary(out, path, reloaded);
    if (change.changes.empty()) {
        // Most often the newest backup after an edit that changed nothing:
        // the change the user means to take back is in an older one.
        err << "Nothing changed: " << printableText(file_) << " already holds what "
            << printableText(from.u8string()) << " holds. 'relinkor-cli backups "
            << printableText(file_) << "' lists the older backups.\n";
    }
    return kExitSuccess;
}

} // namespace relinkor::cli
