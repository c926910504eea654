#pragma once
// The core's failures in the user's language: the sentence of an error is
// made again here from its id and its arguments, from a translated text. In
// the C or an English locale it is the core's own sentence, word for word.

#include "core/errors/Error.h"

#include <QString>
#include <exception>

namespace relinkor::ui {

/// The sentence of `error`, naming its file, in the user's language.
QString errorText(const Error& error);

/// The sentence of any failure: an Error by its id, another by its what().
QString errorText(const std::exception& error);

/// Whether the window has its own text for `id` (every id has one).
bool hasErrorText(ErrorId id);

} // namespace relinkor::ui
