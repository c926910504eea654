#pragma once
// What the commands that change a file share about backups: by default each
// change first saves the file, whole and as it was, into the user's backup
// folder and prints "Backup: PATH" after its done message; --no-backup
// skips the copy (the change is still recorded in the store's index, so
// that later restores know the file's state).

#include "core/backups/BackupStore.h"
#include "core/edit/InPlaceChange.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <ostream>

namespace relinkor::cli {

class BackupOption {
public:
    /// Declares --no-backup on `command`.
    void addTo(CLI::App& command);

    /// The options of a change of a file: backed up into the user's store
    /// unless --no-backup was given. Throws HintedError (NoBackupFolder) when the
    /// user has no data folder.
    EditOptions changeOptions();

    /// Runs `change`; a backup that could not be saved is reported with the
    /// way around it (--no-backup).
    static ChangeResult run(const std::function<ChangeResult()>& change);

    /// "Backup: PATH", when the change made one.
    static void printBackupLine(std::ostream& out, const ChangeResult& change);

private:
    bool skip_ = false;
    std::optional<BackupStore> store_;
};

} // namespace relinkor::cli
