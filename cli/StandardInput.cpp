/*
 * Gives commands one meaning of "-" as standard input. Commands that read call
 * standardInputUsable() on their whole list before loadUpsFileArgument() on a file; those that
 * change a file put noStandardInput() on the option instead. All of these rest on
 * isStandardInput().
 */
#include "cli/StandardInput.h"

#include "cli/ErrorReport.h"
#include "cli/UsageError.h"
#include "core/edit/InPlaceChange.h"
#include "core/files/InputStream.h"
#include "core/format/UpsFile.h"

#include <algorithm>

namespace relinkor::cli {

// Compares the whole argument exactly, so "./-" remains an ordinary path.
bool isStandardInput(std::string_view file) {
    return file == kStandardInputArgument;
}

std::string shownFileName(const std::string& file) {
    return isStandardInput(file) ? std::string(kStandardInputName) : file;
}

UpsData loadUpsFileArgument(const std::string& file) {
    if (isStandardInput(file)) {
        return loadUpsInput(files::standardInput(), kStandardInputName);
    }
    return loadUpsFileLocked(file, kEditLockWait);
}

bool standardInputUsable(const std::vector<std::string_view>& files, std::ostream& err) {
    // Counts before reading, since a second read of standard input would find it used up.
    const auto count = std::count_if(files.begin(), files.end(), isStandardInput);
    if (count > 1) {
        throw UsageError("Standard input (\"-\") is given more than once; it can be read only "
                         "once (a file called \"-\" is ./-).");
    }
    // The terminal matters just when "-" is given; named files can be read from an interactive
    // shell.
    if (count == 1 && files::standardInput().isTerminal()) {
        err << errorLine(kStandardInputName,
                         "Standard input is a terminal, not a UPS file: redirect the file into "
                         "it (< gig.ups) or pipe it in. Nothing was read.")
            << '\n';
        return false;
    }
    return true;
}

CLI::Validator noStandardInput() {
    // CLI11 takes the returned text as the error and an empty string as acceptance.
    return CLI::Validator(
        [](std::string& value) {
            return isStandardInput(value)
                       ? std::string("Standard input (\"-\") cannot be changed in place: name "
                                     "the UPS file itself (a file called \"-\" is ./-).")
                       : std::string();
        },
        "");
}

} // namespace relinkor::cli
