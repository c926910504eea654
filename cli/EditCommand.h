#pragma once
// What the three edits share: FILE..., --dry-run, --no-backup and the --only
// options, the check that each FILE is a complete UPS file, the edit itself
// (backed up first) or its preview, and the report. Over many files every
// line about a file begins with "PATH: ". With --dry-run, --json prints the
// planned changes of each file as JSON.

#include "cli/BackupOption.h"
#include "cli/DriveOptions.h"
#include "cli/FileCommand.h"
#include "cli/JsonOption.h"
#include "cli/ScopeOptions.h"
#include "cli/VerbosityOption.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsData.h"

#include <filesystem>

namespace relinkor::cli {

class EditCommand : public FileCommand {
protected:
    using FileCommand::FileCommand;

    void defineArguments(CLI::App& command) final;
    int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) final;
    Separation separation() const final {
        return json_.given() ? Separation::None : Separation::PathPrefix;
    }
    void endOutput(std::ostream& out) final;

    /// Declares the options of this edit.
    virtual void defineEditArguments(CLI::App& command) = 0;
    /// The edit to make on the file whose current content is `current`.
    /// Throws UsageError when the options do not say enough for this file.
    virtual GlobalEdit makeEdit(const std::filesystem::path& path, const UpsData& current) = 0;
    /// True for the edit that may relink Disk Link Styles (--disk-link-styles).
    virtual bool choosesDiskLinkStyles() const { return false; }
    /// Whether `edit` of the file whose content is `current` may be written
    /// (or its dry run listed); when not, the reasons are printed to `out`
    /// and nothing is written.
    virtual bool mayWrite(const GlobalEdit&, const UpsData&, std::ostream&, std::ostream&) {
        return true;
    }
    /// The drive folders of this edit (--drive), which --only-missing-on
    /// looks in.
    virtual DriveOptions& driveOptions() = 0;

private:
    /// makeEdit over the memories the --only options choose in `current`.
    GlobalEdit makeScopedEdit(const std::filesystem::path& path, const UpsData& current,
                              std::ostream& err);

    bool dryRun_ = false;
    BackupOption backup_;
    VerbosityOption verbosity_;
    ScopeOptions scope_;
    JsonOption json_;
};

/// The lines of a dry run: each memory and Disk Link Style the edit would
/// change, with its old and new values, then dryRunText.
std::string dryRunListing(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes);

/// The JSON object of a dry run of `edit` on the file at `path`, whose
/// content is `current`.
std::string jsonDryRun(const std::string& path, const UpsData& current, const GlobalEdit& edit);

/// "Dry run: the edit would change 12 bytes in 3 records[ and 111 Disk Link
/// Styles]. Nothing was written."; the Disk Link Styles for a style relink.
std::string dryRunText(const GlobalEdit& edit, const EditReport& report);

} // namespace relinkor::cli
