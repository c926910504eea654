#pragma once
// The one shape of every failure the core reports: what went wrong (an id),
// about what (the file, the field, the system's reason and any further
// values), and whether nothing, or part, of a change was written. The English
// sentence is made from these in one place (core/words/ErrorText.cpp), so
// that a front end can show it with or without the file's name, and a window
// can translate it by its id.

#include "core/errors/ErrorId.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace relinkor {

/// What a failed change left in the file it was changing.
enum class Written {
    NotSaid, // no change was under way (a read, a listing)
    Nothing, // the file is as it was
    Part     // some bytes reached the file, others not
};

/// What a sentence speaks of.
struct ErrorArgs {
    std::string file;                     // the name of the file (displayName), or empty
    std::string field;                    // a field of a record ("the style link of A14"), or empty
    std::string reason;                   // the system's or another layer's reason, or empty
    std::vector<std::string> values = {}; // further values, {1}, {2}, ... of the sentence
    /// Where a copy of the file as it was is saved, for a change written in
    /// part: the sentence then says how to bring the file back.
    std::string copy = {};
    /// The link code of the drive a failure speaks of, which each front end
    /// names in its own words ("ZIP (ID5)", "code 7"); without one, such a
    /// sentence names the first further value instead.
    std::optional<std::uint8_t> drive = {};
};

class Error : public std::runtime_error {
public:
    Error(ErrorId id, ErrorArgs args, Written written = Written::NotSaid);

    ErrorId id() const { return id_; }
    const ErrorArgs& args() const { return args_; }
    Written written() const { return written_; }

    /// The sentence without the file's name, for a front end that names the
    /// file before it ("relinkor-cli: PATH: reason"); what() names the file.
    std::string sentenceWithoutFile() const;

    /// This error, saying that `written` was written of a change.
    Error saying(Written written) const { return Error(id_, args_, written); }

private:
    ErrorId id_;
    ErrorArgs args_;
    Written written_;
};

/// What a change that failed before its first write says of the file:
/// "Nothing was written." (also the end of a dry run's report).
extern const char* const kNothingWritten;

/// The exact message of a file whose signature does not match.
extern const char* const kNotUpsFileMessage;

/// The message of two paths of a compare that name one file.
extern const char* const kSameFileMessage;

/// The message of an empty path given as the UPS file.
extern const char* const kNoUpsFileNameMessage;

/// The English sentence of an error: the file named by its name when
/// `nameFile`, else as "the file"; then what was written, if said.
std::string errorSentence(ErrorId id, const ErrorArgs& args, Written written, bool nameFile);

} // namespace relinkor
