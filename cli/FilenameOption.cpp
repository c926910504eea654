/*
 * Declares the two opposite flags for the file column and binds both to the TSV option.
 */
#include "cli/FilenameOption.h"

namespace relinkor::cli {

void FilenameOption::addTo(CLI::App& command, CLI::Option* tsvOption) {
    CLI::Option* with =
        command.add_flag("-H,--with-filename", with_,
                         "With --tsv, begin every row with the file's path, for one file too");
    CLI::Option* without = command.add_flag(
        "--no-filename", without_, "With --tsv, never begin the rows with the file's path");
    // CLI11 makes an exclusion mutual, so stating it once serves both flags.
    with->excludes(without)->needs(tsvOption);
    without->needs(tsvOption);
}

} // namespace relinkor::cli
