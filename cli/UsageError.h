#pragma once
// A command line that asks for something the command cannot do as given.

#include <stdexcept>
#include <string>

namespace relinkor::cli {

/// Thrown by a command before it touches any file; reported with a hint to
/// --help and exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace relinkor::cli
