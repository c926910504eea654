#include "cli/EditCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "cli/JsonFile.h"
#include "core/edit/ChangeListing.h"
#include "core/edit/EditPreview.h"
#include "core/errors/Error.h"
#include "core/format/UpsFile.h"
#include "core/view/CountedText.h"

namespace relinkor::cli {

void EditCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more, each changed in place");
    defineEditArguments(command);
    scope_.addTo(command, choosesDiskLinkStyles(), /*missingOn=*/true);
    command.add_flag("-n,--dry-run", dryRun_,
                     "Write nothing; list each memory the edit would change, with its old and "
                     "new values, and print how many bytes it would change");
    backup_.addTo(command);
    verbosity_.addTo(command);
    json_
        .addTo(command,
               "With --dry-run, print one JSON array, an object for each file: its path, the "
               "link summaries, the equalizer, and each field the edit would change, with its "
               "old and new byte")
        ->needs("--dry-run");
}

void EditCommand::endOutput(std::ostream& out) {
    if (json_.given()) {
        json_.end(out);
    }
}

GlobalEdit EditCommand::makeScopedEdit(const std::filesystem::path& path, const UpsData& current,
                                       std::ostream& err) {
    return scope_.scoped(makeEdit(path, current), current.table, driveOptions(), err);
}

int EditCommand::executeOnFile(const std::string& file, std::ostream& fileOut, std::ostream& err) {
    const std::filesystem::path path(file);
    std::ostream& out = verbosity_.report(fileOut);
    // Loading first reports a file that is no UPS file, or an incomplete one,
    // in the same words as `show` does.
    const UpsData current = loadUpsFile(path);
    const GlobalEdit edit = makeScopedEdit(path, current, err);
    // Why nothing may be written is the failure itself: said also with --quiet.
    // With --json standard output holds the JSON and nothing else.
    if (!mayWrite(edit, current, verbosity_.quiet() || json_.given() ? err : out, err)) {
        return kExitFailure;
    }
    if (json_.given()) {
        json_.print(out, jsonDryRun(file, current, edit));
        return kExitSuccess;
    }
    if (dryRun_) {
        out << dryRunListing(edit, current.fileBytes);
        return kExitSuccess;
    }
    const EditOptions options = backup_.changeOptions();
    // Made again from the file as the edit's lock finds it: set-eq keeps the
    // bands it is not given as record 0 holds them then, and the --only
    // options choose from the links and names it holds then, also when
    // another program changed them since the load above.
    const ChangeResult change = BackupOption::run([&] {
        return applyEdit(
                   path, [&](const UpsData& locked) { return makeScopedEdit(path, locked, err); },
                   options)
            .change;
    });
    const UpsData reloaded = loadUpsFile(path);
    out << edit.doneMessage() << '\n';
    if (change.changes.empty()) {
        out << GlobalEdit::kNothingNeeded << '\n'; // nothing written, no backup
    }
    BackupOption::printBackupLine(out, change);
    verbosity_.printWritten(out, path, change);
    printFileSummary(out, path, reloaded);
    return kExitSuccess;
}

std::string dryRunListing(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes) {
    const EditPreview preview = previewChanges(fileBytes, edit);
    std::string text;
    for (const std::string& line : changeListing(preview.changes)) {
        text += line + '\n';
    }
    return text + dryRunText(edit, preview.report) + '\n';
}

std::string jsonDryRun(const std::string& path, const UpsData& current, const GlobalEdit& edit) {
    const EditPreview preview = previewChanges(current.fileBytes, edit);
    return jsonFileObject(path, current)
        .add("edit", JsonObject()
                         .addText("name", edit.name())
                         .add("changes", jsonChanges(preview.changes))
                         .add("counts", jsonEditCounts(preview.report))
                         .str())
        .str();
}

std::string dryRunText(const GlobalEdit& edit, const EditReport& report) {
    std::string text = "Dry run: the edit would change " +
                       countedText(report.bytesChanged, "byte", "bytes") + " in " +
                       countedText(report.recordsChanged, "record", "records");
    if (edit.kind() == GlobalEdit::Kind::StyleRelink) {
        text += " and " +
                countedText(report.diskLinkStylesChanged, "Disk Link Style", "Disk Link Styles");
    }
    return text + ". " + kNothingWritten;
}

} // namespace relinkor::cli
