#pragma once
// What the three edits share about choosing the memories they change:
// --only MEMORIES, --only-linked TARGET (repeatable), --only-named TEXT and,
// --only-missing-on TARGET (with the drive folders of the edit) and, for the
// style relink, --disk-link-styles none|used|all. Without them an
// edit is the main window's, of all 192 memories. Each value is checked
// before any file is touched; the scope itself is made from each file's
// own content.

#include "cli/DriveOptions.h"
#include "core/edit/EditScope.h"
#include "core/edit/GlobalEdits.h"
#include "core/edit/ScopeFilter.h"
#include "core/format/PerformanceTable.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace relinkor::cli {

class ScopeOptions {
public:
    /// Declares the options on `command`; --disk-link-styles only when
    /// `diskLinkStyles` (the style relink), --only-missing-on only when
    /// `missingOn` (a command with drive folders).
    void addTo(CLI::App& command, bool diskLinkStyles, bool missingOn = false);

    /// `edit` with the scope the options choose on `table` (the file the edit
    /// is planned on); `edit` itself when none is given. --only-missing-on
    /// looks in the folders of `drives` (a note on `err` when they are the
    /// kept ones). Throws Error (NoMemoryMatches) when no memory of the file
    /// matches, DriveError when the target's folders cannot tell.
    GlobalEdit scoped(const GlobalEdit& edit, const PerformanceTable& table, DriveOptions& drives,
                      std::ostream& err) const;

    /// The scope the options choose on `table`, the filter by link (and by
    /// missing file: the style file, or the song file for the midi link)
    /// looking at `link`: everything() when none is given. --only-missing-on
    /// needs `drives` and `err`. Throws as scoped().
    EditScope scope(const PerformanceTable& table, ScopedLink link, DriveOptions* drives = nullptr,
                    std::ostream* err = nullptr) const;

private:
    ScopeFilter filter(const PerformanceTable& table, ScopedLink link, DriveOptions* drives,
                       std::ostream* err) const;

    std::string memories_;
    std::vector<std::string> linkedTo_;
    std::string nameContains_;
    std::string missingOn_;
    std::string diskLinkStyles_;
};

} // namespace relinkor::cli
