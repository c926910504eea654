#pragma once
// What the commands that write a file share about how much they say:
// --quiet prints nothing but errors, --verbose adds a line "Written: PATH"
// for every file the command wrote (the UPS file, then the backup copy; the
// workbook of an export).

#include "core/edit/InPlaceChange.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace relinkor::cli {

class VerbosityOption {
public:
    /// Declares --quiet and --verbose, which exclude each other, on `command`;
    /// `verboseHelp` says what --verbose names.
    void addTo(CLI::App& command,
               const std::string& verboseHelp =
                   "Also print the path of every file written: the UPS file and its backup copy");

    bool quiet() const { return quiet_; }

    /// Where the command's report goes: `out`, or nowhere with --quiet.
    std::ostream& report(std::ostream& out);

    /// With --verbose, "Written: PATH" for `file` (as an absolute path) when
    /// `change` changed bytes in it, and for the backup copy it made, if any.
    void printWritten(std::ostream& out, const std::filesystem::path& file,
                      const ChangeResult& change) const;
    /// With --verbose, "Written: PATH" for `file`, written whole, and for
    /// `copy`, if any.
    void printWritten(std::ostream& out, const std::filesystem::path& file,
                      const std::optional<std::filesystem::path>& copy) const;

private:
    bool quiet_ = false;
    bool verbose_ = false;
    std::ostream discarded_{nullptr};
};

} // namespace relinkor::cli
