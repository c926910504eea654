/*
 * Runs one command over its files in turn, keeping their output apart and combining their exit
 * statuses. After parsing, takeArguments fills the file list, which execute walks, handing each
 * path to runOnFile. That either lets the command print directly or collects its output for
 * printSetApart. A failure becomes an error line and a status, so the loop goes on, while a signal
 * ends it early.
 */
#include "cli/FileCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/ErrorReport.h"
#include "cli/ExitStatus.h"
#include "cli/Signals.h"
#include "cli/StandardInput.h"
#include "core/files/Interruption.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace relinkor::cli {

void FileCommand::addFiles(CLI::App& command, const std::string& description) {
    filesOption_ = command.add_option("FILE", description)
                       ->required()
                       ->expected(CLI::detail::expected_max_vector_size)
                       ->type_name("")
                       ->check(upsFileNameGiven());
    if (!readsStandardInput()) {
        filesOption_->check(noStandardInput());
    }
}

// Needs addFiles to have set filesOption_ and the parser to have its results. files_ holds views,
// so the parser's values and argv must outlive execute. On false, files_ is unchanged.
bool FileCommand::takeArguments(const CondensedCommandLine& line) {
    auto names = line.expanded(filesOption_->results());
    if (!names) {
        return false;
    }
    files_ = std::move(*names);
    return true;
}

int FileCommand::execute(std::ostream& out, std::ostream& err) {
    if (readsStandardInput() && !standardInputUsable(files(), err)) {
        return kExitFailure;
    }
    int status = kExitSuccess;
    std::size_t done = 0;
    for (const std::string_view path : files()) {
        // A signal asked to stop: the files after the one in hand stay as they are.
        if (files::interruptionSignal() != 0) {
            break;
        }
        const int fileStatus = runOnFile(std::string(path), out, err);
        // A file that succeeded despite the signal still counts as done; the test at the top of
        // the loop then stops before the next one.
        if (files::interruptionSignal() != 0 && fileStatus != kExitSuccess) {
            break; // abandoned while it waited for another program's lock
        }
        // The larger status is the worse: 0, 1, 0 over three files gives 1.
        status = std::max(status, fileStatus);
        ++done;
    }
    // Runs after an interruption too, so that output such as a JSON array is still closed.
    endOutput(out);
    // The signal's status replaces the worst file status. Stopped after one of three files, the
    // line says 1 of 3 were done and the other 2 were left.
    if (const int signal = files::interruptionSignal(); signal != 0) {
        if (manyFiles()) {
            out.flush();
            err << errorLine({},
                             "Interrupted: " + std::to_string(done) + " of " +
                                 std::to_string(files().size()) + " files were done; the other " +
                                 std::to_string(files().size() - done) + " were left as they were.")
                << '\n';
        }
        return interruptedStatus(signal);
    }
    return status;
}

int FileCommand::runOnFile(const std::string& path, std::ostream& out, std::ostream& err) {
    const std::string shown = shownFileName(path);
    if (!manyFiles() || separation() == Separation::None) {
        try {
            return executeOnFile(path, out, err);
        } catch (...) {
            // On a terminal the report comes after what the earlier files printed.
            out.flush();
            return reportFailure(err, name(), shown);
        }
    }
    // Collected first, because the heading or prefix depends on whether the file printed anything.
    // Error output is not held back.
    std::ostringstream output;
    int status = kExitSuccess;
    try {
        status = executeOnFile(path, output, err);
    } catch (...) {
        // What the file printed before it failed stays in its place, and the
        // report comes after it on a terminal too.
        printSetApart(shown, output.str(), out);
        out.flush();
        return reportFailure(err, name(), shown);
    }
    printSetApart(shown, output.str(), out);
    return status;
}

void FileCommand::printSetApart(const std::string& shown, const std::string& output,
                                std::ostream& out) {
    // A file that printed nothing gets no heading and leaves printedBefore_ alone, so no stray
    // empty line follows.
    if (output.empty()) {
        return;
    }
    const Separation how = separation();
    if (printedBefore_ && (how == Separation::EmptyLine || how == Separation::Heading)) {
        out << '\n';
    }
    printedBefore_ = true;
    const std::string shownPath = printableText(shown);
    switch (how) {
    case Separation::Heading:
        out << shownPath << ":\n";
        [[fallthrough]];
    case Separation::EmptyLine:
    case Separation::None:
        out << output;
        return;
    case Separation::PathPrefix:
        break;
    }
    // Each line keeps its own line break: "a\nb" for file p becomes "p: a\np: b", with none added
    // at the end.
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        const std::size_t next = end == std::string::npos ? output.size() : end + 1;
        out << shownPath << ": " << std::string_view(output).substr(start, next - start);
        start = next;
    }
}

} // namespace relinkor::cli
