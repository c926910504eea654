#pragma once
// The core's failures in the user's language: the core's own sentence of an
// error (core/words/ErrorSentences), translated and filled in from the
// error's arguments. In the C or an English locale it is the core's English
// sentence, word for word.

#include "core/errors/Error.h"

#include <QString>
#include <exception>

namespace relinkor::ui {

/// The sentence of `error`, naming its file, in the user's language.
QString errorText(const Error& error);

/// The sentence of any failure: an Error by its id, another by its what().
QString errorText(const std::exception& error);

/// The sentence of `id` that has no values ("This is not a Zarnu
/// UPS-file!"), in the user's language.
QString errorText(ErrorId id);

} // namespace relinkor::ui
