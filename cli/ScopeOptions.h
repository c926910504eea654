#pragma once
// What the three edits share about choosing the memories they change:
// --only MEMORIES, --only-linked TARGET (repeatable), --only-named TEXT and,
// for the style relink, --disk-link-styles none|used|all. Without them an
// edit is the main window's, of all 192 memories. Each value is checked
// before any file is touched; the scope itself is made from each file's
// own content.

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
    /// is planned on); `edit` itself when none is given. Throws Error
    /// (NoMemoryMatches) when no memory of the file matches.
    GlobalEdit scoped(const GlobalEdit& edit, const PerformanceTable& table) const;

    /// The scope the options choose on `table`, the filter by link looking
    /// at `link`: everything() when none is given. Throws as scoped().
    EditScope scope(const PerformanceTable& table, ScopedLink link) const;

private:
    ScopeFilter filter() const;

    std::string memories_;
    std::vector<std::string> linkedTo_;
    std::string nameContains_;
    std::string diskLinkStyles_;
};

} // namespace relinkor::cli
