/*
 * Runs one scan session on the user's library with the drive folders read just before it, then
 * prints the report as JSON or text. Progress, waiting notes and repair notes reach err through
 * callbacks while the scan runs, so this code writes only the report to out. An interruption
 * signal is polled through options.cancelled; a cancelled scan still prints its report but ends
 * with the failure status.
 */
#include "cli/library/LibraryScanCommand.h"

#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/library/ScanReportText.h"
#include "core/drives/DriveFolders.h"
#include "core/files/Interruption.h"
#include "core/library/LibraryDatabase.h"
#include "core/library/ScanSession.h"

#include <iostream>
#include <unistd.h>

namespace relinkor::cli {
namespace {

/// The progress line, written over itself on a terminal.
void showProgress(std::ostream& err, const library::ScanProgress& progress) {
    // The carriage return goes back to the line's start and the escape sequence clears to its end,
    // so a shorter text leaves nothing of a longer one. No newline is written, hence the flush.
    // Shifting by 20 divides by 1,048,576 and drops the rest: 5,000,000 bytes show as 4 MiB.
    err << "\rscanning: " << progress.files << " files, " << (progress.bytes >> 20) << " MiB read, "
        << progress.volume << "\x1b[K" << std::flush;
}

} // namespace

LibraryScanCommand::LibraryScanCommand()
    : Command("scan", "Scan the library's folders: read each UPS file that changed, note each "
                      "style and song file, and tell what is offline or missing") {}

void LibraryScanCommand::defineArguments(CLI::App& command) {
    command.add_option("DIR", folders_, "Scan only these roots, as added")->type_name("");
    command.add_flag("--verify", verify_, "Read and hash every file again, changed or not");
    json_.addTo(command, "Print the scan's report as one JSON array of one object");
}

int LibraryScanCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return work(out, err); });
}

int LibraryScanCommand::work(std::ostream& out, std::ostream& err) {
    library::ScanOptions options;
    options.verify = verify_;
    options.roots.assign(folders_.begin(), folders_.end());
    options.cancelled = [] { return files::interruptionSignal() != 0; };
    // isatty looks at descriptor 2 whatever stream err is, so err must also be std::cerr itself;
    // otherwise the escape sequences could end up in another stream.
    const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    if (terminal) {
        options.progress = [&](const library::ScanProgress& progress) {
            showProgress(err, progress);
        };
    }
    library::SessionNotes notes;
    notes.waiting = [&](const std::string& note) { err << errorLine({}, note) << '\n'; };
    notes.repaired = [&](const Error& error) { err << errorLine({}, error.what()) << '\n'; };
    const auto report = library::runScanSession(
        library::userLibraryFile(), readDriveFolders(driveFoldersFile()), options, notes);
    // Wipes the last progress line, which has no newline, so that the report does not start behind
    // it.
    if (terminal) {
        err << "\r\x1b[K" << std::flush;
    }
    if (json_.given()) {
        json_.print(out, jsonScanReport(report));
    } else {
        printScanReport(out, report);
    }
    return report.cancelled ? kExitFailure : kExitSuccess;
}

} // namespace relinkor::cli
