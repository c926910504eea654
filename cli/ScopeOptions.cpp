/*
 * Turns the options that choose memories into an EditScope. addTo() binds them to string members,
 * and their validators run during parsing, before a file's table is known. Later filter() converts
 * the strings for one table, scope() joins the filter with the Disk Link Style choice, and
 * scoped() puts the result on an edit. An empty member means its option was not given, so it adds
 * no condition.
 */
#include "cli/ScopeOptions.h"

#include "cli/ArgumentValues.h"
#include "core/drives/MissingMemories.h"
#include "core/edit/MemoryList.h"
#include "core/errors/Error.h"
#include "core/styles/StyleFileName.h"
#include "core/text/TextMatch.h"

namespace relinkor::cli {

namespace {

// Parses the list just for its error message and drops the result; filter() parses the text again.
// An empty returned string tells CLI11 that the value is accepted.
CLI::Validator memoryListValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            try {
                parseMemoryList(value);
            } catch (const Error& error) {
                return error.what();
            }
            return {};
        },
        "", "memory list");
}

// filter() takes an empty nameContains_ as "not given", so an empty TEXT let through here would
// drop the condition and widen the edit instead of matching nothing.
CLI::Validator nonEmptyValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            return value.empty() ? "give a piece of a name to look for" : std::string();
        },
        "", "name text");
}

constexpr const char* kDiskLinkStyleChoices[] = {"none", "used", "all"};

/// Accepts none, used or all in any letter case, rewritten in lower case.
CLI::Validator diskLinkStylesValidator() {
    // Writes the matched choice back through the reference: "USED" is stored as "used".
    // diskLinkStyleChoice() compares exactly and relies on this.
    return CLI::Validator(
        [](std::string& value) -> std::string {
            for (const char* choice : kDiskLinkStyleChoices) {
                if (sameNameIgnoringCase(value, choice)) {
                    value = choice;
                    return {};
                }
            }
            return "\"" + value + "\" is not a choice of Disk Link Styles; use none, used or all";
        },
        "", "Disk Link Styles");
}

// No value stays distinct from "none", so that makeScope() can tell an absent choice from a made
// one. What is neither "none" nor "used" becomes All, which holds because the validator lets just
// the three words through.
std::optional<DiskLinkStyleChoice> diskLinkStyleChoice(const std::string& value) {
    if (value.empty()) {
        return std::nullopt;
    }
    if (value == "none") {
        return DiskLinkStyleChoice::None;
    }
    return value == "used" ? DiskLinkStyleChoice::Used : DiskLinkStyleChoice::All;
}

} // namespace

void ScopeOptions::addTo(CLI::App& command, bool diskLinkStyles, bool missingOn) {
    command
        .add_option("--only", memories_,
                    "Change only these memories: group labels and ranges, such as A11-A28,B35,C81")
        ->type_name("MEMORIES")
        ->check(memoryListValidator());
    // The vector option takes one value each time it is given. Without allow_extra_args(false),
    // CLI11 could take a FILE that follows TARGET as one more target.
    command
        .add_option("--only-linked", linkedTo_,
                    "Change only the memories whose style link (midi link for relink-midis) is "
                    "now on TARGET; repeat for more targets: " +
                        linkTargetChoices())
        ->type_name("TARGET")
        ->allow_extra_args(false)
        ->check(linkTargetValidator());
    command
        .add_option("--only-named", nameContains_,
                    "Change only the memories whose performance, style or song name holds TEXT, "
                    "letter case ignored")
        ->type_name("TEXT")
        ->check(nonEmptyValidator());
    if (missingOn) {
        command
            .add_option("--only-missing-on", missingOn_,
                        "Change only the memories whose style file (song file for relink-midis) is "
                        "not found in the drive folders of TARGET (--drive, else the kept list): " +
                            linkTargetChoices())
            ->type_name("TARGET")
            ->check(linkTargetValidator());
    }
    // This must be transform(), not check(): CLI11 keeps a validator's rewriting of the value just
    // with transform().
    if (diskLinkStyles) {
        command
            .add_option("--disk-link-styles", diskLinkStyles_,
                        "Which Disk Link Styles to relink as well: none, used (those named like "
                        "the style of a memory changed) or all; all without --only options, "
                        "none with them")
            ->type_name("none|used|all")
            ->transform(diskLinkStylesValidator());
    }
}

ScopeFilter ScopeOptions::filter(const PerformanceTable& table, ScopedLink link,
                                 DriveOptions* drives, std::ostream* err) const {
    ScopeFilter filter;
    if (!memories_.empty()) {
        filter.memories = parseMemoryList(memories_);
    }
    for (const std::string& target : linkedTo_) {
        filter.linkedTo.push_back(linkTargetCode(target));
    }
    if (!nameContains_.empty()) {
        filter.nameContains = nameContains_;
    }
    // The look-up needs both pointers. A caller that passes neither, as take-over does, leaves
    // --only-missing-on undeclared, so missingOn_ is empty there. The link also picks the kind of
    // file looked for: songs for the midi link, otherwise styles.
    if (!missingOn_.empty() && drives && err) {
        filter.missingOnTarget =
            memoriesMissingOn(table, drives->readFoldersOrKept(*err), linkTargetCode(missingOn_),
                              link == ScopedLink::Midi ? RelinkFiles::Songs : RelinkFiles::Styles,
                              drives->checkOptions());
    }
    return filter;
}

// The edit's kind decides which link the filter looks at, so the same --only-linked value tests
// midi links for one edit and style links for another.
GlobalEdit ScopeOptions::scoped(const GlobalEdit& edit, const PerformanceTable& table,
                                DriveOptions& drives, std::ostream& err) const {
    return edit.inScope(scope(table, scopedLinkOf(edit.kind()), &drives, &err));
}

EditScope ScopeOptions::scope(const PerformanceTable& table, ScopedLink link, DriveOptions* drives,
                              std::ostream* err) const {
    return makeScope(filter(table, link, drives, err), table, link,
                     diskLinkStyleChoice(diskLinkStyles_));
}

} // namespace relinkor::cli
