#include "cli/RestoreCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "cli/StandardInput.h"
#include "core/format/UpsError.h"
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
    command.add_option("FILE", file_, "The UPS file, changed in place")
        ->required()
        ->type_name("")
        ->check(upsFileNameGiven())
        ->check(noStandardInput());
    command.add_option("--from", from_, "The backup to restore (see relinkor-cli backups FILE)")
        ->type_name("BACKUP")
        ->check(backupName());
    command.add_flag("--force", force_,
                     "Restore also a backup that is not one of the file's own (another disk of "
                     "the same name, or a file changed elsewhere)");
    backup_.addTo(command);
    verbosity_.addTo(command);
}

namespace {

/// A restore refused because the file holds other memories, with the way on.
[[noreturn]] void rethrowWithForceHint(const UpsError& error) {
    if (error.kind() == UpsError::Kind::OtherMemories) {
        throw HintedError(error, "Run again with --force to restore it all the same.");
    }
    throw error;
}

} // namespace

int RestoreCommand::rescue(const fs::path& path, std::ostream& shownOut, std::ostream&) {
    std::ostream& out = verbosity_.report(shownOut);
    const BackupStore store = BackupStore::forUser();
    const auto from = from_.empty() ? std::nullopt : std::optional<fs::path>(from_);
    const Rescue rescued = rescueFromBackup(path, store, from, force_);
    const UpsData reloaded = loadUpsFile(path);
    out << "Restored " << printableText(displayName(path)) << " from "
        << printableText(rescued.backup.u8string()) << ".\n";
    if (rescued.damaged) {
        out << "Backup: " << printableText(rescued.damaged->u8string())
            << " (the damaged file as it was)\n";
    }
    verbosity_.printWritten(out, path, rescued.damaged);
    printFileSummary(out, path, reloaded);
    return kExitSuccess;
}

int RestoreCommand::execute(std::ostream& shownOut, std::ostream& err) {
    std::ostream& out = verbosity_.report(shownOut);
    const fs::path path(file_);
    asUpsError([&] { files::requireRegularFileOrMissing(path); });
    if (const FileCondition condition = conditionOf(path);
        condition == FileCondition::Damaged || condition == FileCondition::Missing) {
        // Not a whole UPS file: it has no memories of its own to lose.
        return rescue(path, shownOut, err);
    }
    // Loading first reports a file that cannot be read in the same words as
    // `show` does.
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
            try {
                restored = restoreNewestBackup(path, store, options, force_);
            } catch (const UpsError& error) {
                rethrowWithForceHint(error);
            }
            return restored.change;
        });
        from = restored.backup;
    } else {
        // The store tells the file's own states; without one (no data
        // folder, --no-backup) every copy is the user's own choice.
        std::optional<BackupStore> store;
        try {
            store = BackupStore::forUser();
        } catch (const Error&) {
        }
        change = BackupOption::run([&] {
            try {
                return restoreBackup(path, from, options,
                                     RestoreCheck{store ? &*store : nullptr, force_});
            } catch (const UpsError& error) {
                rethrowWithForceHint(error);
            }
        });
    }
    const UpsData reloaded = loadUpsFile(path);
    out << "Restored " << printableText(displayName(path)) << " from "
        << printableText(from.u8string()) << ".\n";
    BackupOption::printBackupLine(out, change);
    verbosity_.printWritten(out, path, change);
    printFileSummary(out, path, reloaded);
    if (change.changes.empty() && !verbosity_.quiet()) {
        // Most often the newest backup after an edit that changed nothing:
        // the change the user means to take back is in an older one.
        err << "Nothing changed: " << printableText(file_) << " already holds what "
            << printableText(from.u8string()) << " holds. 'relinkor-cli backups "
            << printableText(file_) << "' lists the older backups.\n";
    }
    return kExitSuccess;
}

} // namespace relinkor::cli
