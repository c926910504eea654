// The English renderer of a failure: its sentence filled in from its id and
// arguments, then what a failed change left in the file. The error's what()
// is made here too, so that every front end reads one English sentence.

#include "core/drives/DriveCheck.h"
#include "core/errors/Error.h"
#include "core/text/FilledIn.h"
#include "core/words/ErrorSentences.h"

#include <cctype>
#include <cstddef>

namespace relinkor {

namespace {

std::string capitalised(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

/// The drive a failure speaks of, as the drive check names it;
/// without one, the first further value.
std::string driveOf(const ErrorArgs& args) {
    if (args.drive) {
        return driveText(*args.drive);
    }
    return args.values.empty() ? std::string() : args.values.front();
}

std::string partOf(char part, const ErrorArgs& args, bool nameFile) {
    switch (part) {
    case 'f':
        return nameFile ? args.file : std::string("the file");
    case 'F':
        return nameFile ? args.file : capitalised("the file");
    case 'p':
        return args.file;
    case 'd':
        return args.field;
    case 'r':
        return args.reason;
    case 'c':
        return args.copy;
    case 'l':
        return driveOf(args);
    default: {
        const auto index = static_cast<std::size_t>(part - '1');
        return index < args.values.size() ? args.values[index] : std::string();
    }
    }
}

std::string rendered(const Sentence& sentence, const ErrorArgs& args, bool nameFile) {
    std::vector<std::string> values;
    for (const char* part = sentence.parts; *part != '\0'; ++part) {
        values.push_back(partOf(*part, args, nameFile));
    }
    return filledIn(sentence.text, values);
}

} // namespace

std::string errorSentence(ErrorId id, const ErrorArgs& args, Written written, bool nameFile) {
    std::string sentence = rendered(errorSentenceOf(id), args, nameFile);
    const Sentence after = writtenSentenceOf(written, !args.copy.empty());
    if (after.text != nullptr) {
        sentence += ' ' + rendered(after, args, nameFile);
    }
    return sentence;
}

Error::Error(ErrorId id, ErrorArgs args, Written written)
    : std::runtime_error(errorSentence(id, args, written, true)), id_(id), args_(std::move(args)),
      written_(written) {}

std::string Error::sentenceWithoutFile() const {
    return errorSentence(id_, args_, written_, false);
}

} // namespace relinkor
