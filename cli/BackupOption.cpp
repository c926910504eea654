#include "cli/BackupOption.h"

#include "cli/ErrorReport.h"
#include "core/backups/BackupStoreError.h"
#include "core/format/UpsError.h"
#include "core/view/PrintableText.h"

namespace relinkor::cli {

namespace {

HintedError withHint(const Error& error) {
    return HintedError(error, "Run again with --no-backup to change the file without a backup.");
}

} // namespace

void BackupOption::addTo(CLI::App& command) {
    command.add_flag("--no-backup", skip_,
                     "Change the file without first saving a copy of it in the backup folder");
}

EditOptions BackupOption::changeOptions() {
    EditOptions options;
    if (skip_) {
        // Recorded all the same, without the copy, where there is a store.
        try {
            store_ = BackupStore::forUser();
            options.backups = &*store_;
            options.copy = false;
        } catch (const UpsError&) {
        }
        return options;
    }
    try {
        store_ = BackupStore::forUser();
    } catch (const BackupStoreError& error) {
        throw withHint(error.saying(Written::Nothing));
    }
    options.backups = &*store_;
    return options;
}

ChangeResult BackupOption::run(const std::function<ChangeResult()>& change) {
    try {
        return change();
    } catch (const UpsError& error) {
        if (error.kind() == UpsError::Kind::NoBackup) {
            throw withHint(error);
        }
        throw;
    }
}

void BackupOption::printBackupLine(std::ostream& out, const ChangeResult& change) {
    if (change.backup) {
        out << "Backup: " << printableText(change.backup->u8string()) << '\n';
    }
}

} // namespace relinkor::cli
