#pragma once
// How relinkor-cli reports a failure: one line on standard error,
// "relinkor-cli: PATH: message", with the path as the user gave it.

#include <ostream>
#include <string>

namespace relinkor::cli {

/// "relinkor-cli: PATH: message" without the line break, or
/// "relinkor-cli: message" when `path` is empty. Control characters in the
/// path are replaced, so that the report stays one line.
std::string errorLine(const std::string& path, const std::string& message);

/// Reports the exception being handled as one error line about `path` and
/// returns its exit status: a UsageError ends with the hint to `commandName`'s
/// help and gives kExitUsage, any other std::exception kExitFailure. Call it
/// only inside a catch block; what is no std::exception goes on up.
int reportFailure(std::ostream& err, const std::string& commandName, const std::string& path);

} // namespace relinkor::cli
