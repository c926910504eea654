// relinkor-cli: the operations of Zarnu Relinkor from the command line. The
// commands do the work; this file only wires them to the parser.

#include "cli/CommandLineMistake.h"
#include "cli/CommandLineParse.h"
#include "cli/CommandList.h"
#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/HelpFormatter.h"
#include "cli/OutputStatus.h"
#include "cli/Signals.h"
#include "config/BuildInfo.h"
#include "core/files/Interruption.h"

#include <CLI/CLI.hpp>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using relinkor::cli::Command;

int reportUsageError(const CLI::App& app, const CLI::ParseError& e, int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto mistake = relinkor::cli::findCommandLineMistake(app, args, e.what());
    std::cerr << relinkor::cli::errorLine(std::string(),
                                          mistake.message + ' ' +
                                              relinkor::cli::usageHint(mistake.command))
              << '\n';
    return relinkor::cli::kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    // Standard output is written through the stream's own buffer, not a
    // stdio call per insertion: over many files that is most of the time.
    std::ios::sync_with_stdio(false);
#if defined(__GLIBC__)
    // Each file is read into a buffer of the same size and freed again; left
    // alone, glibc gives the top of the heap back after every file and the
    // next one faults it in anew, twice a system call and a page fault per
    // page per file.
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
    // Setting the trim threshold also fixes glibc's mmap threshold at its
    // starting 128 KiB, which it would otherwise raise to the largest block
    // freed: every block of 128 KiB or more would then be mapped afresh and
    // faulted in page by page, for each file again (list --json builds some
    // 115 KB of text a file). Blocks under 16 MiB come from the heap as well.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
#endif
    CLI::App app{"Relinks the styles and songs of a Zarnu arranger's UPS file, sets its "
                 "equalizer, lists its memories and backs up its style files. The file is "
                 "changed in place; each change first saves a backup of it (see the backups "
                 "and restore commands).",
                 "relinkor-cli"};
    app.formatter(std::make_shared<relinkor::cli::HelpFormatter>());
    app.set_version_flag("--version", std::string("relinkor-cli ") + relinkor::build::kVersion);
    app.require_subcommand(1);
    app.footer("Exit status: 0 done; 1 the operation failed or some styles were NOT copied; "
               "2 the command line was wrong.\nEvery command prints its own help: "
               "relinkor-cli help COMMAND, or relinkor-cli COMMAND --help");

    const auto commands = relinkor::cli::makeCommands();
    for (const auto& command : commands) {
        command->addTo(app);
    }

    Command* command = nullptr;
    try {
        command = relinkor::cli::parseCommandLine(app, commands, argc, argv);
    } catch (const CLI::Success& e) {
        // --help and --version: printed to standard output, exit status 0.
        return relinkor::cli::flushedStatus(std::cout, std::cerr, app.exit(e, std::cout, std::cerr),
                                            relinkor::cli::kExitFailure);
    } catch (const CLI::ParseError& e) {
        return reportUsageError(app, e, argc, argv);
    }

    relinkor::cli::ignoreFileSizeSignal();
    if (command->changesFiles()) {
        relinkor::cli::guardChangesAgainstSignals();
    }
    const int status = relinkor::cli::flushedStatus(
        std::cout, std::cerr, command->run(std::cout, std::cerr), command->failedOutputStatus());
    if (const int signal = relinkor::files::interruptionSignal(); signal != 0) {
        return relinkor::cli::interruptedStatus(signal);
    }
    return status;
}
