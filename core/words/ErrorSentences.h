#pragma once
// The English text of every failure, by its id, and of what a failed change
// left in its file: the one table of these words. Each text is marked for
// the windows' translation in the context kErrorContext.
//
// The letters of a sentence's parts: 'f' the file (its name, or "the file"
// where the front end names it itself), 'F' the same at the start of a
// sentence ("The file"), 'p' the file's name always, 'd' the field, 'r' the
// reason, 'c' the copy of the file as it was, '1' to '3' the further values,
// 'l' the drive (its caption, or "code 7" for a code that is no drive),
// else the first further value.

#include "core/errors/Error.h"
#include "core/words/Sentence.h"

namespace relinkor {

/// The context of the failures' texts for their translation.
inline constexpr const char* kErrorContext = "relinkor::Errors";

/// The sentence of the failure `id`.
Sentence errorSentenceOf(ErrorId id);

/// What a failed change says of its file after the sentence: nothing
/// (text nullptr) where `written` says nothing; with `copySaved`, where the
/// copy of the file as it was is saved and how to bring it back.
Sentence writtenSentenceOf(Written written, bool copySaved);

} // namespace relinkor
