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
    /// `diskLinkStyles` (the style relink).
    void addTo(CLI::App& command, bool diskLinkStyles);

    /// `edit` with the scope the options choose on `table` (the file the edit
    /// is planned on); `edit` itself when none is given. --only-missing-on
    /// looks in the folders of `drives` (a note on `err` when they are the
    /// kept ones). Throws Error (NoMemoryMatches) when no memory of the file
    /// matches, DriveError when the target's folders cannot tell.
    GlobalEdit scoped(const GlobalEdit& edit, const PerformanceTable& table, DriveOptions& drives,
                      std::ostream& err) const;

private:
    ScopeFilter filter(GlobalEdit::Kind kind, const PerformanceTable& table, DriveOptions& drives,
                       std::ostream& err) const;

    std::string memories_;
    std::vector<std::string> linkedTo_;
    std::string nameContains_;
    std::string missingOn_;
    std::string diskLinkStyles_;
};

} // namespace relinkor::cli
