/*
 * Writes the array piece by piece instead of collecting it: begun_ alone decides whether an
 * element follows the opening bracket or a comma, and whether end() still has to open the array.
 */
#include "cli/JsonOption.h"

namespace relinkor::cli {

CLI::Option* JsonOption::addTo(CLI::App& command, const std::string& help,
                               std::initializer_list<const char*> excluded) {
    CLI::Option* json = command.add_flag("--json", given_, help);
    for (const char* name : excluded) {
        // Only options already declared are found; other names are skipped, so addTo must come
        // after them.
        if (CLI::Option* other = command.get_option_no_throw(name)) {
            json->excludes(other);
        }
    }
    return json;
}

void JsonOption::print(std::ostream& out, const std::string& element) {
    out << (begun_ ? ",\n  " : "[\n  ") << element;
    begun_ = true;
}

void JsonOption::end(std::ostream& out) {
    out << (begun_ ? "\n]\n" : "[]\n");
}

int JsonOption::around(std::ostream& out, const std::function<int()>& work) {
    if (!given_) {
        return work();
    }
    try {
        const int status = work();
        end(out);
        return status;
    } catch (...) {
        end(out); // the error goes to standard error
        throw;
    }
}

} // namespace relinkor::cli
