/*
 * Copies one or both sets of style files between two folders and reports on each set. The parser
 * fills the members and has the folders checked before execute runs. There the file is loaded and
 * its links are checked before anything is copied, so a refused file leaves the target folder
 * untouched. Each set then goes through copying, tallying and printing: failures go to `err`,
 * counts to `out`.
 */
#include "cli/CopyStylesCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/format/UpsFile.h"
#include "core/styles/StyleCopier.h"
#include "core/view/CountedText.h"
#include "core/view/LinkSummary.h"
#include "core/view/PrintableText.h"

#include <map>
#include <optional>

namespace relinkor::cli {

namespace {
CLI::Validator existingFolder() {
    // The option's type name already says DIR: no description of its own.
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // An empty name gets its own message, since one from ExistingDirectory would have no
            // name to show.
            if (value.empty()) {
                return "no folder name was given";
            }
            return CLI::ExistingDirectory(value);
        },
        "");
}

// Refuses by throwing, so it must be called where the exception is turned into a report, as
// execute does.
void requireStylesOnFloppy(const std::filesystem::path& path, const UpsData& data) {
    if (!styleCopyingAvailable(data.statistics)) {
        throw std::runtime_error(
            "Cannot copy the styles of " + displayName(path) +
            ": its external styles must all be linked to Floppy (FDD), and they are not (" +
            linkSummaryText(data.statistics.styles) +
            "). Relink them first with relinkor-cli "
            "relink-styles FILE --to Floppy.");
    }
}
} // namespace

std::string notCopiedLine(StyleSet set, const std::string& fileName, std::size_t needed,
                          const std::string& reason) {
    const std::string users = set == StyleSet::DiskLinkStyles
                                  ? countedText(needed, "Disk Link Style", "Disk Link Styles")
                                  : countedText(needed, "memory", "memories");
    return errorLine(fileName, "NOT copied (needed by " + users + "): " + printableText(reason));
}

std::string copiedCountText(const StyleFileTally& tally) {
    // 110 files copied and one entry in notCopied make the total 111.
    const std::size_t files = tally.filesCopied + tally.notCopied.size();
    return std::to_string(tally.filesCopied) + " of " +
           countedText(files, "style file", "style files") + " copied.";
}

CopyStylesCommand::CopyStylesCommand()
    : Command("copy-styles",
              "Copy the style files (NAME.STL) the UPS file uses from one folder to another; "
              "its external styles must be linked to Floppy") {}

std::string CopyStylesCommand::exitStatusText() const {
    return "Exit status: 0 done; 1 the operation failed or some styles were NOT copied; 2 the "
           "command line was wrong.";
}

void CopyStylesCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file")
        ->required()
        ->type_name("")
        ->check(upsFileNameGiven());
    command.add_option("--from", from_, "The folder the style files are copied from")
        ->required()
        ->type_name("DIR")
        ->check(existingFolder());
    // The same check as for --from: the target folder must already exist, or the line is refused.
    command.add_option("--to", to_, "The folder they are copied to, replacing files there")
        ->required()
        ->type_name("DIR")
        ->check(existingFolder());
    command.add_flag("--disk-link-styles", diskLinkStyles_, "Copy the 111 Disk Link Styles");
    command.add_flag("--performance-styles", performanceStyles_,
                     "Copy the styles of the memories linked to Floppy");
}

int CopyStylesCommand::execute(std::ostream& out, std::ostream& err) {
    // Thrown outside the try below, so it reaches the caller as a usage error and not
    // reportFailure.
    if (!diskLinkStyles_ && !performanceStyles_) {
        throw UsageError("Choose what to copy: --disk-link-styles, --performance-styles or both.");
    }
    const std::filesystem::path path(file_);
    // Declared outside the try so that the data outlives it; the catch returns, so the optional is
    // filled whenever the code below is reached.
    std::optional<UpsData> loaded;
    try {
        loaded = loadUpsFile(path);
        requireStylesOnFloppy(path, *loaded);
    } catch (...) {
        return reportFailure(err, name(), file_);
    }
    const UpsData& data = *loaded;

    bool allCopied = true;
    for (const StyleSet set : {StyleSet::DiskLinkStyles, StyleSet::PerformanceLinkStyles}) {
        // Skips a set whose flag was not given. With only --performance-styles the first round
        // tests !false and is skipped, the second tests !true and copies.
        if (set == StyleSet::DiskLinkStyles ? !diskLinkStyles_ : !performanceStyles_) {
            continue;
        }
        // Why each file was not copied, as its first attempt found.
        std::map<std::string, std::string> reasons;
        const StyleCopyResult result =
            copyStyleSet(data.table, set, from_, to_, [&reasons](const StyleCopyStep& step) {
                if (!step.copied) {
                    // emplace leaves an existing entry alone, which keeps the first reason when
                    // several entries need the same file.
                    reasons.emplace(step.fileName, step.reason);
                }
            });
        const StyleFileTally tally = tallyStyleFiles(styleFileNames(data.table, set), result);
        for (const auto& [fileName, needed] : tally.notCopied) {
            err << notCopiedLine(set, fileName, needed, reasons[fileName]) << '\n';
        }
        out << styleCopyMessage(set, result) << '\n';
        out << copiedCountText(tally) << '\n';
        out.flush();
        // A failure in the first set does not stop the second; it only fixes the exit status.
        allCopied = allCopied && result.notCopied == 0;
    }
    return allCopied ? kExitSuccess : kExitFailure;
}

} // namespace relinkor::cli
