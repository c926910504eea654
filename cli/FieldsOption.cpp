/*
 * Turns the --fields list into a yes or no for each field group. The list is kept as typed: the
 * validator checks its names while the command line is parsed, and holds() splits it again at each
 * question. It can therefore skip unknown names without reporting them.
 */
#include "cli/FieldsOption.h"

#include <algorithm>
#include <sstream>

namespace relinkor::cli {

namespace {

// "a,,b" gives three parts, the middle one empty; "a," gives one, as getline yields nothing after
// a final comma; an empty list gives none.
std::vector<std::string> partsOf(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    std::string part;
    while (std::getline(in, part, ',')) {
        parts.push_back(part);
    }
    return parts;
}

std::string nameOf(FieldGroup group) {
    for (const FieldGroupInfo& info : kFieldGroups) {
        if (info.group == group) {
            return std::string(info.name);
        }
    }
    return {};
}

} // namespace

FieldsOption::FieldsOption(std::vector<FieldGroup> offered) : offered_(std::move(offered)) {
    if (offered_.empty()) {
        for (const FieldGroupInfo& info : kFieldGroups) {
            offered_.push_back(info.group);
        }
    }
}

void FieldsOption::addTo(CLI::App& command, const std::string& what) {
    std::string names;
    for (const FieldGroup group : offered_) {
        names += (names.empty() ? "" : ",") + nameOf(group);
    }
    // Copied because the validator runs later, at parsing. list_ is bound by reference, so this
    // object must stay in place until then.
    const std::vector<FieldGroup> offered = offered_;
    command
        .add_option("--fields", list_,
                    what + ": a comma-separated list of " + names + " (all of them when not given)")
        ->type_name("LIST")
        ->check(CLI::Validator(
            [offered, names](std::string& value) -> std::string {
                for (const std::string& part : partsOf(value)) {
                    const auto group = fieldGroupByName(part);
                    if (!group ||
                        std::find(offered.begin(), offered.end(), *group) == offered.end()) {
                        return "\"" + part + "\" is no group of fields; use " + names;
                    }
                }
                // An empty value has no parts, so the loop above lets it through and it is refused
                // here. An empty string returned means the value is accepted.
                return value.empty() ? "give at least one of " + names : std::string();
            },
            "", "field groups"));
}

bool FieldsOption::holds(FieldGroup group) const {
    // The validator refuses an empty value, so an empty list_ means --fields was not given.
    if (list_.empty()) {
        return true;
    }
    for (const std::string& part : partsOf(list_)) {
        if (fieldGroupByName(part) == group) {
            return true;
        }
    }
    return false;
}

} // namespace relinkor::cli
