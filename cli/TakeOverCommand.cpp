/*
 * Takes chosen fields from one UPS file, B, over into another, A. takeOverFile() loads A, reads
 * B's bytes and gathers the options into one TakeOverRequest. A dry run then plans on the bytes in
 * memory and prints the plan as text or JSON; otherwise takeOver() makes the change and its
 * outcome is reported. The text reports of both ways share printChanges(), while reported_ follows
 * the file being read.
 */
#include "cli/TakeOverCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ExitStatus.h"
#include "cli/FileSummary.h"
#include "cli/JsonFile.h"
#include "cli/StandardInput.h"
#include "core/compare/UpsCompare.h"
#include "core/edit/ChangeListing.h"
#include "core/edit/EditPreview.h"
#include "core/edit/GlobalEdits.h"
#include "core/edit/TakeOver.h"
#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "core/view/CountedText.h"
#include "core/view/PrintableText.h"
#include "core/words/CompareText.h"

namespace relinkor::cli {

namespace fs = std::filesystem;

namespace {

// Lists the changes first and then what was left alone with its reason, so a field that was
// skipped does not go unnoticed.
void printChanges(std::ostream& out, const std::vector<FieldChange>& changes,
                  const TakeOverPlan& plan) {
    for (const std::string& line : changeListing(changes)) {
        out << line << '\n';
    }
    for (const TakeOverSkip& skip : plan.skipped) {
        out << "Not taken over: " << skipText(skip) << '\n';
    }
}

// The patches are measured against the bytes they have not yet been applied to, so file must be A
// as it was before the take-over.
std::string countsText(const std::vector<std::uint8_t>& file, const TakeOverPlan& plan) {
    const EditReport report = summarisePatches(file, plan.patches);
    return countedText(report.bytesChanged, "byte", "bytes") + " in " +
           countedText(report.recordsChanged, "record", "records") + " and " +
           countedText(report.diskLinkStylesChanged, "Disk Link Style", "Disk Link Styles");
}

// Fixed words that scripts can compare, printed beside the readable sentence from skipText().
std::string_view skipReasonKey(SkipReason reason) {
    switch (reason) {
    case SkipReason::NamesDiffer:
        return "names_differ";
    case SkipReason::InternalStyle:
        return "internal_style";
    case SkipReason::NoSong:
        return "no_song";
    case SkipReason::NotWritable:
        return "not_writable";
    }
    // Reached only by a value outside the enumerators.
    return "not_writable";
}

std::string jsonSkipped(const std::vector<TakeOverSkip>& skipped) {
    std::vector<std::string> elements;
    for (const TakeOverSkip& skip : skipped) {
        // The object first says whose field was skipped, through addHolder(), and then which field
        // and why.
        JsonObject object;
        addHolder(object, skip.address);
        elements.push_back(object.addText("field", jsonKey(skip.address.field))
                               .addText("reason", skipReasonKey(skip.reason))
                               .addText("text", skipText(skip))
                               .str());
    }
    return jsonArray(elements);
}

} // namespace

TakeOverCommand::TakeOverCommand()
    : Command("take-over", "Give memories of a UPS file the style links, midi links, equalizer "
                           "and Disk Link Style links of another, in place; names and tempos are "
                           "never taken over") {}

void TakeOverCommand::defineArguments(CLI::App& command) {
    command.add_option("A", file_, "The UPS file, changed in place")
        ->required()
        ->type_name("")
        ->check(upsFileNameGiven())
        ->check(noStandardInput());
    command.add_option("--from", from_, "The UPS file whose fields are taken over")
        ->required()
        ->type_name("B")
        ->check(upsFileNameGiven());
    fields_.addTo(command, "Take over only these fields");
    // Declares --disk-link-styles but not --only-missing-on, since this command passes no drive
    // folders to scope().
    scope_.addTo(command, true);
    command.add_flag("--even-if-names-differ", evenIfNamesDiffer_,
                     "Take a link over also where the two memories name different styles or "
                     "songs, which points A's style or song at B's drive");
    command.add_flag("-n,--dry-run", dryRun_,
                     "Write nothing; list each memory the take-over would change, with its old "
                     "and new values, and what it leaves");
    backup_.addTo(command);
    verbosity_.addTo(command);
    // needs() looks the name up at once, so --dry-run has to be declared above. CLI11 then refuses
    // --json without it.
    json_
        .addTo(command,
               "With --dry-run, print one JSON array of one object: A's path, its link "
               "summaries, its equalizer, each field the take-over would change, with its old and "
               "new byte, and what it would leave")
        ->needs("--dry-run");
}

int TakeOverCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return takeOverFile(out, err); });
}

int TakeOverCommand::takeOverFile(std::ostream& shownOut, std::ostream&) {
    std::ostream& out = verbosity_.report(shownOut);
    const fs::path path(file_);
    const fs::path source(from_);
    reported_ = file_;
    const UpsData current = loadUpsFile(path);
    // Checked once A has loaded, so a problem with A is reported first, and before B is read or a
    // change is begun.
    if (namesSameFile(path, source)) {
        throw UpsError(ErrorId::SameFile, {}, Written::Nothing);
    }
    // If reading B throws, reported_ still names B; once the bytes are in, later failures are set
    // down to A again.
    reported_ = from_;
    // B is read once, and these same bytes serve the plan of a dry run or the real take-over.
    const std::vector<std::uint8_t> sourceBytes = readWholeUpsFile(source, kEditLockWait);
    reported_ = file_;

    TakeOverRequest request;
    // The values fill the members by position: styles, midis, equalizer, Disk Link Styles. Two of
    // them swapped would still compile and take over the wrong fields.
    request.fields = {fields_.holds(FieldGroup::Styles), fields_.holds(FieldGroup::Midis),
                      fields_.holds(FieldGroup::Equalizer),
                      fields_.holds(FieldGroup::DiskLinkStyles)};
    // The memories are chosen by A's content, not B's. ScopedLink::Style makes --only-linked test
    // A's style link, even when midi links are the fields taken over.
    request.scope = scope_.scope(current.table, ScopedLink::Style);
    request.evenIfNamesDiffer = evenIfNamesDiffer_;
    request.sourceName = displayName(source);

    // This branch returns before the backup options are read and before takeOver() is called, so A
    // stays as it is.
    if (dryRun_) {
        const TakeOverPlan plan = planTakeOver(current.fileBytes, sourceBytes, request);
        // JSON output returns here, so that no line of the text report gets mixed into it.
        if (json_.given()) {
            json_.print(out, jsonPlan(current, plan, request));
            return kExitSuccess;
        }
        printChanges(out, changedFields(current.fileBytes, plan.patches), plan);
        out << "Dry run: the take-over would change " << countsText(current.fileBytes, plan) << ". "
            << kNothingWritten << '\n';
        return kExitSuccess;
    }
    const EditOptions options = backup_.changeOptions();
    // Declared outside the lambda because BackupOption::run() hands back just the ChangeResult,
    // while the report below also needs the fields and the plan.
    TakeOverOutcome outcome;
    const ChangeResult change = BackupOption::run([&] {
        outcome = takeOver(path, source, sourceBytes, request, options);
        return outcome.change;
    });
    // Reports the outcome of takeOver() itself rather than a plan made from current, which was
    // loaded earlier.
    printChanges(out, outcome.fields, outcome.plan);
    out << printableText(takeOverName(request.sourceName, outcome.fields)) << ".\n";
    BackupOption::printBackupLine(out, change);
    verbosity_.printWritten(out, path, change);
    // Loaded again because current still holds A's content from before the take-over.
    printFileSummary(out, path, loadUpsFile(path));
    return kExitSuccess;
}

// Extends A's usual JSON object with B's path and the planned edit. Name, changes and counts all
// come from the same bytes and patches, so they agree with each other. Parts that are JSON already
// go in with add(); plain text such as the name goes through addText().
std::string TakeOverCommand::jsonPlan(const UpsData& current, const TakeOverPlan& plan,
                                      const TakeOverRequest& request) const {
    const std::vector<std::uint8_t>& bytes = current.fileBytes;
    return jsonFileObject(file_, current)
        .add("other_path", jsonPath(from_))
        .add("edit", JsonObject()
                         .addText("name", takeOverName(request.sourceName, bytes, plan.patches))
                         .add("changes", jsonChanges(changedFields(bytes, plan.patches)))
                         .add("counts", jsonEditCounts(summarisePatches(bytes, plan.patches)))
                         .add("not_taken_over", jsonSkipped(plan.skipped))
                         .str())
        .str();
}

} // namespace relinkor::cli
