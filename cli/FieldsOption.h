#pragma once
// --fields LIST of diff and take-over: groups of fields by name, separated
// by commas, in any letter case ("styles,midis,equalizer,dls").

#include "core/compare/FieldGroups.h"

#include <CLI/CLI.hpp>
#include <set>
#include <string>
#include <vector>

namespace relinkor::cli {

class FieldsOption {
public:
    /// Offers the groups `offered` (all of them unless given); none given
    /// on the command line chooses every one offered.
    explicit FieldsOption(std::vector<FieldGroup> offered = {});

    /// Declares --fields on `command`; `what` says what the groups choose.
    void addTo(CLI::App& command, const std::string& what);

    /// Whether the groups chosen hold `group`.
    bool holds(FieldGroup group) const;

private:
    std::vector<FieldGroup> offered_;
    std::string list_;
};

} // namespace relinkor::cli
