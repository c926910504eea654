#pragma once
// A count with its noun, in the user's language: "1 file", "12 files". The
// English text of one and of more are told apart here, so that the English
// reads right with no translation loaded; a translation gives the text of
// more in each of its language's plural forms.

#include "core/text/Counted.h"

#include <QString>
#include <cstddef>

namespace relinkor::ui {

/// `one` translated in `context` for a count of 1; else `many`, marked with
/// QT_TRANSLATE_N_NOOP, in the plural form of `count`, its %n the count.
QString countedText(const char* context, const char* one, const char* many, std::size_t count);

/// The same of one of the core's counted texts, marked in `context`.
QString countedText(const char* context, const Counted& counted, std::size_t count);

} // namespace relinkor::ui
