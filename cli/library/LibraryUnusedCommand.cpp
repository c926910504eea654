/*
 * Lists the drive files that no known gig uses, and says how far that answer can be relied on.
 * execute turns --drive into a link code, asks unusedFiles and, under --strict, empties an answer
 * that has gaps before it is printed, so text and JSON both show the same adjusted answer. In text
 * the files go to out and the notes about earlier scans and partial roots to err, while the JSON
 * object carries them all.
 */
#include "cli/library/LibraryUnusedCommand.h"

#include "cli/UsageError.h"
#include "cli/library/LibraryQuestion.h"
#include "core/drives/DriveCheck.h"
#include "core/library/QuestionUnused.h"

namespace relinkor::cli {
namespace {

// A code that linkTargets() does not list comes out as its decimal number, so the "target" member
// is filled either way.
std::string targetName(LinkCode code) {
    for (const auto& target : linkTargets()) {
        if (target.code == code) {
            return std::string(target.name);
        }
    }
    return std::to_string(code);
}

// `strict` is written back so that a reader can interpret an empty "files": with "strict" true and
// "partial" not empty the list was withheld, otherwise no unused file was found.
std::string unusedJson(const library::UnusedAnswer& answer, bool strict) {
    std::vector<std::string> files;
    for (const auto& file : answer.files) {
        files.push_back(JsonObject()
                            .add("path", jsonPath(file.path))
                            .addText("target", targetName(file.target))
                            .addBool("song", file.song)
                            .addNumber("size", file.size)
                            .addText("volume", file.volume)
                            .addBool("online", file.online)
                            .str());
    }
    std::vector<std::string> gaps;
    for (const auto& gap : answer.gaps) {
        gaps.push_back(JsonObject()
                           .add("path", jsonPath(gap.path))
                           .addText("role", gap.role)
                           .addText("why", gap.why)
                           .str());
    }
    return JsonObject()
        .add("files", jsonArray(files))
        .addNumber("bytes", answer.bytes)
        .addNumber("gigs_from_earlier_scan", answer.gigsFromEarlierScan)
        .add("partial", jsonArray(gaps))
        .addBool("strict", strict)
        .str();
}

// A file's line is its path, a tab and its size, with a third column only when it is offline. The
// total is printed even for an empty list, as "0 files unused, 0 bytes."
void printUnused(std::ostream& out, std::ostream& err, const library::UnusedAnswer& answer) {
    for (const auto& file : answer.files) {
        out << file.path << '\t' << file.size << (file.online ? "" : "\t(offline)") << '\n';
    }
    out << answer.files.size() << " files unused, " << answer.bytes << " bytes.\n";
    if (answer.gigsFromEarlierScan != 0) {
        err << answer.gigsFromEarlierScan
            << " gigs are known only from an earlier scan (their disks are not mounted).\n";
    }
    for (const auto& gap : answer.gaps) {
        err << "partial picture: " << gap.role << " root " << gap.path << " is " << gap.why
            << ".\n";
    }
}

} // namespace

LibraryUnusedCommand::LibraryUnusedCommand()
    : Command("unused", "List the style and song files of the library's drive roots that no "
                        "known gig uses, with their sizes") {}

void LibraryUnusedCommand::defineArguments(CLI::App& command) {
    command.add_option("--drive", target_, "Only the drive roots of this target (ID0 ... Floppy)")
        ->type_name("TARGET");
    command.add_flag("--strict", strict_,
                     "Exit 1 without listing anything when a root is offline, not scanned to "
                     "its end or unreadable");
    json_.addTo(command,
                "Print one JSON array of one object: the files, their bytes, the gigs "
                "known only from an earlier scan and the roots whose picture is partial",
                {});
}

int LibraryUnusedCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] {
        return askLibrary(err, name(), {}, [&](auto& db, const auto& online) {
            // Stays empty without --drive, so unusedFiles gets no target to narrow the search by.
            std::optional<LinkCode> target;
            if (!target_.empty()) {
                target = linkTargetByName(target_);
                if (!target) {
                    // Thrown inside the question, so askLibrary catches and reports it: the status
                    // is 2, and no answer has been printed yet.
                    throw UsageError("--drive " + target_ + ": no such target");
                }
            }
            auto answer = library::unusedFiles(db, online, target);
            const bool partial = strict_ && !answer.gaps.empty();
            // The byte total goes with the files, or it would speak of files that are not listed.
            // The gaps stay, so the output still names the roots at fault: 12 unused files and one
            // offline root give no files, 0 bytes, that root and status 1.
            if (partial) {
                answer.files.clear();
                answer.bytes = 0;
            }
            if (json_.given()) {
                json_.print(out, unusedJson(answer, strict_));
            } else {
                printUnused(out, err, answer);
            }
            // Written to err in both forms, after the answer. The emptied list would give the same
            // status below; this branch adds the reason.
            if (partial) {
                err << "relinkor-cli: unused: the picture is partial, so no file is listed "
                       "(--strict).\n";
                return kExitNothingMatched;
            }
            return answer.files.empty() ? kExitNothingMatched : kExitFound;
        });
    });
}

std::string LibraryUnusedCommand::exitStatusText() const {
    return questionExitText() + " With --strict, 1 also when the picture is partial.";
}

} // namespace relinkor::cli
