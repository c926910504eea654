#pragma once
// How relinkor-cli reports a failure: one line on standard error,
// "relinkor-cli: PATH: message", with the path as the user gave it.

#include "core/errors/Error.h"

#include <ostream>
#include <string>
#include <utility>

namespace relinkor::cli {

/// "relinkor-cli: PATH: message" without the line break, or
/// "relinkor-cli: message" when `path` is empty. Control characters in the
/// path are replaced, so that the report stays one line, and in the message
/// but for its own line breaks, so that nothing steers the terminal.
std::string errorLine(const std::string& path, const std::string& message);

/// A failure of the core with what the command line offers to get around it
/// ("Run again with --no-backup ..."), said after the failure's sentence.
class HintedError : public Error {
public:
    HintedError(const Error& error, std::string hint) : Error(error), hint_(std::move(hint)) {}
    const std::string& hint() const { return hint_; }

private:
    std::string hint_;
};

/// The sentence of `error` in a line about `path`: without the file's name
/// when it is the file `path` names, which the line names already.
std::string sentenceAbout(const std::string& path, const Error& error);

/// Reports the exception being handled as one error line about `path` and
/// returns its exit status: an Error says its sentence (sentenceAbout), a
/// UsageError ends with the hint to `commandName`'s
/// help and gives kExitUsage, any other std::exception kExitFailure. Call it
/// only inside a catch block; what is no std::exception goes on up.
int reportFailure(std::ostream& err, const std::string& commandName, const std::string& path);

} // namespace relinkor::cli
