#include "cli/ArgumentValues.h"
#include "cli/CopyStylesCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/UsageError.h"
#include "core/view/LinkSummary.h"
#include "core/view/PrintableText.h"
#include "core/styles/StyleCopier.h"
#include "core/format/UpsFile.h"

#include <optional>

namespace relinkor::cli {

namespace {
CLI::Validator existingFolder() {
    // The option's type name already says DIR: no description of its own.
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value.empty()) {
                return "no folder name was given";
            }
            return CLI::ExistingDirectory(value);
        },
        "");
}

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
    command.add_option("--to", to_, "The folder they are copied to, replacing files there")
        ->required()
        ->type_name("DIR")
        ->check(existingFolder());
    command.add_flag("--disk-link-styles", diskLinkStyles_, "Copy the 111 Disk Link Styles");
    command.add_flag("--performance-styles", performanceStyles_,
                     "Copy the styles of the memories linked to Floppy");
}

int CopyStylesCommand::execute(std::ostream& out, std::ostream& err) {
    if (!diskLinkStyles_ && !performanceStyles_) {
        throw UsageError("Choose what to copy: --disk-link-styles, --performance-styles or both.");
    }
    const std::filesystem::path path(file_);
    std::optional<UpsData> loaded;
    try {
        loaded = loadUpsFile(path);
        requireStylesOnFloppy(path, *loaded);
    } catch (...) {
        return reportFailure(err, name(), file_);
    }
    const UpsData& data = *loaded;

    const auto reportFailure = [&err](const StyleCopyStep& step) {
        if (!step.copied) {
            err << printableText(step.fileName) << " NOT copied: " << printableText(step.reason)
                << '\n';
        }
    };
    bool allCopied = true;
    for (const StyleSet set : {StyleSet::DiskLinkStyles, StyleSet::PerformanceLinkStyles}) {
        if (set == StyleSet::DiskLinkStyles ? !diskLinkStyles_ : !performanceStyles_) {
            continue;
        }
        const StyleCopyResult result = copyStyleSet(data.table, set, from_, to_, reportFailure);
        out << styleCopyMessage(set, result) << '\n';
        out.flush();
        allCopied = allCopied && result.notCopied == 0;
    }
    return allCopied ? kExitSuccess : kExitFailure;
}

} // namespace relinkor::cli
