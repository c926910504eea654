#include "cli/EditCommand.h"

#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "core/format/UpsFile.h"

namespace relinkor::cli {

namespace {
std::string counted(std::size_t count, const std::string& singular, const std::string& plural) {
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural);
}
} // namespace

void EditCommand::defineArguments(CLI::App& command) {
    addFiles(command, "The UPS files, one or more, each changed in place");
    defineEditArguments(command);
    command.add_flag("--dry-run", dryRun_,
                     "Write nothing; print how many bytes the edit would change");
    backup_.addTo(command);
}

int EditCommand::executeOnFile(const std::string& file, std::ostream& out, std::ostream&) {
    const std::filesystem::path path(file);
    // Loading first reports a file that is no UPS file, or an incomplete one,
    // in the same words as `show` does.
    const GlobalEdit edit = makeEdit(path, loadUpsFile(path));
    if (dryRun_) {
        out << dryRunText(edit, previewEdit(path, edit)) << '\n';
        return kExitSuccess;
    }
    const EditOptions options = backup_.changeOptions();
    // Made again from the file as the edit's lock finds it: set-eq keeps the
    // bands it is not given as record 0 holds them then, also when another
    // program changed them since the load above.
    const ChangeResult change = BackupOption::run([&] {
        return applyEdit(
                   path, [&](const UpsData& locked) { return makeEdit(path, locked); }, options)
            .change;
    });
    const UpsData reloaded = loadUpsFile(path);
    out << edit.doneMessage() << '\n';
    BackupOption::printBackupLine(out, change);
    printFileSummary(out, path, reloaded);
    return kExitSuccess;
}

std::string dryRunText(const GlobalEdit& edit, const EditReport& report) {
    std::string text = "Dry run: the edit would change " +
                       counted(report.bytesChanged, "byte", "bytes") + " in " +
                       counted(report.recordsChanged, "record", "records");
    if (edit.kind() == GlobalEdit::Kind::StyleRelink) {
        text +=
            " and " + counted(report.diskLinkStylesChanged, "Disk Link Style", "Disk Link Styles");
    }
    return text + ". Nothing was written.";
}

} // namespace relinkor::cli
