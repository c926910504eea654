#include "cli/CollectCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ExitStatus.h"
#include "cli/JsonCollect.h"
#include "cli/JsonFile.h"
#include "core/drives/Collect.h"
#include "core/format/UpsFile.h"
#include "core/view/PrintableText.h"
#include "core/words/CollectText.h"
#include "core/words/SpaceText.h"

namespace relinkor::cli {

namespace {

/// "POP1.STL, BALLAD2.STL" of the plan's files of `status`.
std::string namesOf(const CollectPlan& plan, CollectStatus status) {
    std::string names;
    for (const CollectFile& file : plan.files) {
        if (file.status == status) {
            names += (names.empty() ? "" : ", ") + printableText(file.name);
        }
    }
    return names;
}

void printUnfinished(const CollectPlan& plan, std::ostream& err) {
    const std::pair<CollectStatus, const char*> kinds[] = {
        {CollectStatus::NotFound, "Needed but in none of the drive folders: "},
        {CollectStatus::NotAFileName, "Needed but not a file name: "},
        {CollectStatus::ConflictInTarget, "Kept, since the folder holds other content: "},
        {CollectStatus::ConflictingSources, "Not copied, since the drive folders hold copies that "
                                            "differ: "},
        {CollectStatus::Unreadable, "Not copied, since they cannot be read: "},
        {CollectStatus::LinksOutside,
         "Skipped, since their links lead out of their drive folders: "},
        {CollectStatus::NotForFat, "Refused, since FAT cannot hold their names: "}};
    for (const auto& [status, text] : kinds) {
        const std::string names = namesOf(plan, status);
        if (!names.empty()) {
            err << text << names << '\n';
        }
    }
}

/// Each file's line, and the links it skipped.
void printFiles(const CollectPlan& plan, std::ostream& out) {
    for (const CollectFile& file : plan.files) {
        out << printableText(collectFileLine(file)) << '\n';
        if (file.status != CollectStatus::LinksOutside) {
            for (const std::filesystem::path& link : file.skippedLinks) {
                out << printableText(skippedLinkLine(link)) << '\n';
            }
        }
    }
}

void printAbandoned(const std::vector<std::string>& names, const CollectPlan& plan, bool removed,
                    std::ostream& out) {
    for (const std::string& name : names) {
        out << printableText(abandonedCopyLine(name, plan.request.into, removed)) << '\n';
    }
}

} // namespace

CollectCommand::CollectCommand()
    : Command("collect", "Copy into DIR every file the memories would need on TARGET that DIR "
                         "lacks, found in the drive folders; nothing is replaced") {}

void CollectCommand::defineArguments(CLI::App& command) {
    command.add_option("FILE", file_, "The UPS file; it is not written")
        ->required()
        ->type_name("")
        ->check(upsFileNameGiven());
    command.add_option("--for", target_, "The drive to make ready: " + linkTargetChoices())
        ->required()
        ->type_name("TARGET")
        ->check(linkTargetValidator());
    command
        .add_option("--into", into_, "The folder of TARGET to copy into, such as its mount point")
        ->required()
        ->type_name("DIR")
        ->check(nameGiven("no folder name was given"));
    drives_.addTo(command, DriveOptions::Without::SavedFolders, true);
    command.add_flag(
        "--styles", styles_,
        "Copy the style files and the Disk Link Styles (without --songs, the default)");
    command.add_flag("--songs", songs_, "Copy the song files");
    command.add_flag("-n,--dry-run", dryRun_,
                     "Copy nothing; list what would be copied, the space and the plan of disks");
    json_
        .addTo(command,
               "With --dry-run, print one JSON array of one object: the file's path, its link "
               "summaries, its equalizer, and the plan: each file needed with its status, the "
               "space and the plan of disks")
        ->needs("--dry-run");
}

int CollectCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return collect(out, err); });
}

int CollectCommand::collect(std::ostream& out, std::ostream& err) {
    const DriveFolders& folders = drives_.folders(err);
    CollectRequest request;
    request.target = linkTargetCode(target_);
    request.into = std::filesystem::u8path(into_);
    request.styles = styles_ || !songs_;
    request.songs = songs_;
    request.options = drives_.checkOptions();
    const UpsData data = loadUpsFile(file_);
    const CollectPlan plan = planCollect(data.table, folders, request);
    if (json_.given()) {
        json_.print(out, jsonFileObject(file_, data).add("collect", jsonCollectPlan(plan)).str());
        printUnfinished(plan, err);
        return collectComplete(plan) && plan.fits ? kExitSuccess : kExitFailure;
    }
    printFiles(plan, out);
    if (dryRun_) {
        printAbandoned(plan.abandonedCopies, plan, false, out);
        for (const std::string& line : spaceLines(plan)) {
            out << printableText(line) << '\n';
        }
        out << (plan.fits ? "Dry run: nothing was copied."
                          : "Dry run: the files do not fit, and "
                            "nothing was copied.")
            << '\n';
        printUnfinished(plan, err);
        return collectComplete(plan) && plan.fits ? kExitSuccess : kExitFailure;
    }
    if (!plan.fits) {
        throw filesDoNotFitError(plan);
    }
    const CollectOutcome outcome = runCollect(plan);
    printAbandoned(outcome.removed, plan, true, out);
    out << "Copied " << outcome.copied.size() << (outcome.copied.size() == 1 ? " file" : " files")
        << " into " << printableText(request.into.u8string()) << ".\n";
    for (const std::string& failure : outcome.failures) {
        err << printableText(failure) << '\n';
    }
    printUnfinished(plan, err);
    return outcome.failures.empty() && collectComplete(plan) ? kExitSuccess : kExitFailure;
}

std::string CollectCommand::exitStatusText() const {
    return "Exit status: 0 the folder holds everything needed; 1 a file is missing, "
           "in conflict, does not fit or could not be copied, or the operation failed; "
           "2 the command line was wrong.";
}

} // namespace relinkor::cli
