#pragma once
// What `list --tsv` and `check --tsv` share about their file column:
// -H/--with-filename puts the file's path first on every row, even for one
// file; --no-filename never does, even for many; without either the column
// is there only when more than one file is given.

#include <CLI/CLI.hpp>
#include <string>

namespace relinkor::cli {

class FilenameOption {
public:
    /// Declares -H/--with-filename and --no-filename, which exclude each
    /// other and need `tsvOption`, on `command`.
    void addTo(CLI::App& command, CLI::Option* tsvOption);

    /// Whether the rows begin with the file's path, given whether more than
    /// one file was named.
    bool shown(bool manyFiles) const { return with_ || (manyFiles && !without_); }

private:
    bool with_ = false;
    bool without_ = false;
};

} // namespace relinkor::cli
