#pragma once
// Why a selective edit cannot be made: a list of memories that names no
// memory, or a scope that holds none.

#include <stdexcept>
#include <string>

namespace relinkor {

/// The sentence of a scope that holds no memory.
inline constexpr const char* kNoMemoryMatches = "No memory matches: nothing was written.";

class ScopeError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable, // the text of a filter names no memory; the message names the bad part
        NoMatch     // no memory matches the filters (kNoMemoryMatches)
    };
    ScopeError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace relinkor
